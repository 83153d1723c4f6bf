#pragma once

// A key with a text: an entry of a localization table, or a named placeholder value.
// A pair may compute its value on every read (a getter), and as a placeholder value it
// may itself be a text key to look up before insertion.
//
// Values that come from outside the client's own tables (player, friend, farm and room
// names, texts typed by other players) are made with Outside(): the resolver never looks
// them up and escapes rich-text markup in them, so another player's name cannot add
// colours or links to a text.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace tolvan {

// A placeholder value from outside the client's own tables, for the argument lists of
// LocalizableString: it becomes a StringPair::Outside pair.
struct OutsideText {
    std::string text;
};

class StringPair {
public:
    using GetStringAction = std::function<std::string()>;

    std::string Key;
    std::string value;
    GetStringAction GetValueAction;
    bool ShouldLocalize = true;
    // Set by Outside(): the value is never looked up and its markup is escaped.
    bool IsOutsideValue = false;

    StringPair() = default;
    StringPair(std::string key, std::string text) : Key(std::move(key)), value(std::move(text)) {}
    StringPair(std::string key, std::string text, bool shouldLocalize)
        : Key(std::move(key)), value(std::move(text)), ShouldLocalize(shouldLocalize) {}
    StringPair(std::string key, const char* text) : StringPair(std::move(key), std::string(text)) {}
    StringPair(std::string key, const char* text, bool shouldLocalize)
        : StringPair(std::move(key), std::string(text), shouldLocalize) {}
    StringPair(std::string key, GetStringAction getter) : Key(std::move(key)), GetValueAction(std::move(getter)) {}
    StringPair(std::string key, GetStringAction getter, bool shouldLocalize)
        : Key(std::move(key)), GetValueAction(std::move(getter)), ShouldLocalize(shouldLocalize) {}

    // A value from outside the client's tables: not looked up, markup escaped on insertion.
    static StringPair Outside(std::string key, std::string text);
    static StringPair Outside(std::string key, GetStringAction getter);

    // The getter's result when one is set, else `value`.
    std::string Value() const { return GetValueAction ? GetValueAction() : value; }
    void SetValue(std::string text) { value = std::move(text); }

    // Same key and same value as read through Value() (ordinal).
    bool Equals(const StringPair& other) const { return Key == other.Key && Value() == other.Value(); }
    friend bool operator==(const StringPair& a, const StringPair& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    // The importer's record reading: Key from cell `index` of the current row, value from
    // the next; returns the index after them. `Parser` offers GetData(column).
    template <class Parser>
    int Parse(Parser& parserData, const StringPair& /*template*/, int index) {
        Key = std::string(parserData.GetData(index));
        value = std::string(parserData.GetData(index + 1));
        return index + 2;
    }
};

}  // namespace tolvan

template <>
struct std::hash<tolvan::StringPair> {
    std::size_t operator()(const tolvan::StringPair& pair) const { return pair.GetHashCode(); }
};
