/*
 * Parses markup into a tree and writes it back up to a limit of visible characters. The
 * constructors call ParseChildren, which splits off the first element and builds child nodes
 * through the same constructors, so parsing recurses both into elements and along the text after
 * them. GetText then walks the tree with Write, where one output string and one running count are
 * shared by the nodes visited.
 */
#include "core/loca/XmlFormattedText.h"

#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

namespace {

// Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// An "é" stored as two bytes counts once, because its second byte is a continuation.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

// The bytes of the first `characters` characters.
std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) {
            // Stops at the start of the next character, so the cut never splits a sequence: one
            // character of "éa" is 2 bytes.
            if (seen == characters) return i;
            ++seen;
        }
    }
    return text.size();
}

}  // namespace

XmlFormattedText::XmlFormattedText(std::string_view text) { ParseChildren(text); }

XmlFormattedText::XmlFormattedText(std::string opening, std::string closing, std::string_view innerText)
    : openingTag(std::move(opening)), closingTag(std::move(closing)) {
    ParseChildren(innerText);
}

std::string XmlFormattedText::GetTagName(std::string_view tag) {
    std::string_view name = tag.starts_with('<') ? tag.substr(1) : tag;
    // Attributes fall away here, so "<color=#FF0000>" gives "color", the name its closing tag is
    // built from.
    const std::size_t end = name.find_first_of(" =>");
    return std::string(end == std::string_view::npos ? name : name.substr(0, end));
}

std::size_t XmlFormattedText::FindCorrespondingClosingTag(std::string_view text, std::size_t from,
                                                          std::string_view name, std::string_view closing) {
    std::string opening(1, '<');
    opening.append(name);
    int depth = 1;
    std::size_t openSearch = from;
    std::size_t closeSearch = from;
    // Takes whichever tag comes next and tracks the nesting depth. In "<b>x<b>y</b>z</b>" the
    // inner opening at 4 raises the depth to 2, the closing at 8 lowers it to 1, and the closing
    // at 13 brings it to 0 and is returned.
    while (true) {
        const std::size_t nextClose = text.find(closing, closeSearch);
        if (nextClose == std::string_view::npos) {
            return std::string_view::npos;
        }
        const std::size_t nextOpen = text.find(opening, openSearch);
        if (nextOpen != std::string_view::npos && nextOpen < nextClose) {
            ++depth;
            // Only the opening search moves on; the closing tag just found is still to be weighed
            // against further openings.
            openSearch = nextOpen + opening.size();
            continue;
        }
        if (--depth == 0) {
            return nextClose;
        }
        closeSearch = nextClose + closing.size();
    }
}

void XmlFormattedText::ParseChildren(std::string_view text) {
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos) {
        frontText = std::string(text);
        return;
    }
    frontText = std::string(text.substr(0, open));
    const std::size_t openEnd = text.find('>', open);
    if (openEnd == std::string_view::npos) {
        // A "<" that never closes is no tag: keep it as plain text.
        frontText = std::string(text);
        return;
    }
    const std::string opening(text.substr(open, openEnd - open + 1));
    const std::string name = GetTagName(opening);
    const std::string closing = "</" + name + ">";
    // The search starts at the ">" of the opening tag, so that tag is not counted a second time;
    // the depth of 1 already stands for it.
    const std::size_t match = FindCorrespondingClosingTag(text, openEnd, name, closing);
    if (match == std::string_view::npos) {
        engine::Debug::LogError("Malformed xml string: " + std::string(text));
        return;
    }
    // "a<b>c</b>d" becomes front text "a", a child for <b> holding "c", and an untagged child "d".
    // Further tags in the rest are split by that last child in turn.
    children.emplace_back(opening, closing, text.substr(openEnd + 1, match - openEnd - 1));
    const std::size_t rest = match + closing.size();
    if (rest < text.size()) {
        children.emplace_back(text.substr(rest));
    }
}

// Used as the limit for GetText, this length keeps every visible character of the tree.
std::size_t XmlFormattedText::GetLength() const {
    std::size_t length = CharacterCount(frontText);
    for (const XmlFormattedText& child : children) length += child.GetLength();
    return length;
}

std::string XmlFormattedText::GetText(std::size_t maxLength) const {
    std::string output;
    std::size_t count = 0;
    Write(output, count, maxLength);
    return output;
}

void XmlFormattedText::Write(std::string& output, std::size_t& count, std::size_t maxLength) const {
    output += openingTag;
    const std::size_t frontLength = CharacterCount(frontText);
    // The count never exceeds maxLength, so the subtraction below cannot wrap. With a limit of 3,
    // "a<b>cde</b>f" has 1 character counted at <b>, takes "cd" from it and ends as "a<b>cd</b>".
    if (count + frontLength > maxLength) {
        output.append(frontText, 0, PrefixBytes(frontText, maxLength - count));
        count = maxLength;
        output += closingTag;
        return;
    }
    output += frontText;
    count += frontLength;
    for (const XmlFormattedText& child : children) {
        // Leaving before the child is entered keeps an element past the limit from adding an empty
        // pair of tags; this node's own closing tag is still written.
        if (count >= maxLength) break;
        child.Write(output, count, maxLength);
    }
    output += closingTag;
}

}  // namespace tolvan
