#pragma once

// A tree of rich-text markup that can be cut to a number of visible characters with its
// tags still balanced (for texts that appear letter by letter).
//
// A node holds the plain text before its first tag and at most two children: the first
// tagged element, and a node for whatever follows that element's closing tag. Lengths
// count the characters (code points of UTF-8) of the text between tags.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

class XmlFormattedText {
public:
    // A root node without tags.
    explicit XmlFormattedText(std::string_view text);
    // A tagged node.
    XmlFormattedText(std::string openingTag, std::string closingTag, std::string_view innerText);

    // Visible characters: the front text plus every child's length; tags do not count.
    std::size_t GetLength() const;
    // The text with its tags, cut after `maxLength` visible characters; a cut element
    // still gets its closing tag, later elements are left out.
    std::string GetText(std::size_t maxLength) const;

    const std::string& OpeningTag() const { return openingTag; }
    const std::string& FrontText() const { return frontText; }
    const std::string& ClosingTag() const { return closingTag; }
    const std::vector<XmlFormattedText>& Children() const { return children; }

    // The tag's name: after "<", up to the first space, "=" or ">".
    static std::string GetTagName(std::string_view tag);

private:
    void ParseChildren(std::string_view text);
    // The position of the closing tag matching an opening tag that ends at `from`.
    static std::size_t FindCorrespondingClosingTag(std::string_view text, std::size_t from, std::string_view name,
                                                   std::string_view closing);
    void Write(std::string& output, std::size_t& count, std::size_t maxLength) const;

    std::string openingTag;
    std::string frontText;
    std::vector<XmlFormattedText> children;
    std::string closingTag;
};

}  // namespace tolvan
