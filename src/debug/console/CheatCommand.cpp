/*
 * Turns typed words into a protocol request by looking it up in the catalogue of message classes,
 * so there is no list of cheats to maintain here. Build finds the class by its short name, creates
 * an empty request and lets SetField parse each word by the field's kind. Usage walks the same
 * classes and fields to describe them, and Run sends what Build made. Failures travel back as text
 * for the console.
 */
#include "debug/console/CheatCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "core/ModuleSender.h"
#include "protocol/Catalogue.h"
#include "protocol/CheatRequestModule.h"
#include "protocol/ClassInfo.h"
#include "protocol/FieldInfo.h"
#include "protocol/IModule.h"

namespace tolvan {

namespace {

constexpr std::string_view Prefix = "Cheat";
constexpr std::string_view Suffix = "RequestModule";

// "CheatGiveRequestModule" becomes "Give". Each end is cut only if it is there, so a name without
// them stays whole.
std::string_view ShortName(const protocol::ClassInfo& info) {
    std::string_view name = info.name;
    if (name.starts_with(Prefix)) name.remove_prefix(Prefix.size());
    if (name.ends_with(Suffix)) name.remove_suffix(Suffix.size());
    return name;
}

const protocol::ClassInfo* FindRequest(std::string_view shortName) {
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        // Only classes directly derived from the cheat request count, and the name must match
        // exactly: "give" does not find "Give".
        if (info->base == &protocol::CheatRequestModule::kInfo && ShortName(*info) == shortName) return info;
    }
    return nullptr;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" and an empty word fail, and so does a number too
    // large for T, such as 40000 for a 16-bit value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Writes one value into its field; false when the text does not fit the field's type.
bool SetField(protocol::IModule& module, const protocol::FieldInfo& field, std::string_view text) {
    switch (field.kind) {
        case protocol::FieldKind::Int: {
            const auto value = Number<std::int32_t>(text);
            std::int32_t* member = field.pointer<std::int32_t>(module);
            if (!value || member == nullptr) return false;
            *member = *value;
            return true;
        }
        case protocol::FieldKind::Long: {
            const auto value = Number<std::int64_t>(text);
            std::int64_t* member = field.pointer<std::int64_t>(module);
            if (!value || member == nullptr) return false;
            *member = *value;
            return true;
        }
        case protocol::FieldKind::Enum: {
            // Member names are tried first. A number is taken only if the enum has a member with
            // that value, so an undefined one never gets into a request.
            std::optional<std::int16_t> value = field.enumInfo->parse(text);
            if (!value) {
                const auto number = Number<std::int16_t>(text);
                if (number && field.enumInfo->nameOf(*number) != nullptr) value = number;
            }
            if (!value) return false;
            // Every enum of the catalogue is a 16-bit one; its bytes are copied, not aliased.
            static_assert(sizeof(std::int16_t) == 2);
            std::memcpy(field.access(module), &*value, sizeof(std::int16_t));
            return true;
        }
        // Fields of other kinds cannot be typed; Build then fails with the usage message.
        default: return false;
    }
}

// An enum field Color with members Red and Blue reads "Color=Red|Blue"; other fields show just
// their name.
std::string FieldUsage(const protocol::FieldInfo& field) {
    if (field.kind != protocol::FieldKind::Enum) return std::string(field.name);
    std::string members;
    for (const protocol::EnumMember& member : field.enumInfo->getMembers())
        members += (members.empty() ? "" : "|") + std::string(member.name);
    return std::string(field.name) + "=" + members;
}

}  // namespace

// The first word is the cheat's name and the rest are its values, matched to the fields by
// position.
std::unique_ptr<protocol::IModule> CheatCommand::Build(const std::vector<std::string>& args, std::string& why) {
    if (args.empty()) {
        why = "Which cheat? Try \"cheat help\".";
        return nullptr;
    }
    const protocol::ClassInfo* info = FindRequest(args.front());
    if (info == nullptr) {
        why = "Unknown cheat: " + args.front();
        return nullptr;
    }
    const auto fields = info->ownFields();
    // The check for empty arguments above keeps this unsigned subtraction from wrapping. "Give
    // 1001 3" is three words, hence two values, and fits only a request with two fields.
    if (args.size() - 1 != fields.size()) {
        why = "Cheat " + args.front() + " takes " + std::to_string(fields.size()) + " values";
        return nullptr;
    }
    std::unique_ptr<protocol::IModule> module = info->create();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!SetField(*module, fields[i], args[i + 1])) {
            why = "Not a value for " + FieldUsage(fields[i]) + ": " + args[i + 1];
            // The half-filled request is freed here, so a caller never gets one with some values
            // missing.
            return nullptr;
        }
    }
    return module;
}

std::vector<std::string> CheatCommand::Usage() {
    std::vector<std::string> lines;
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        if (info->base != &protocol::CheatRequestModule::kInfo) continue;
        std::string line(ShortName(*info));
        for (const protocol::FieldInfo& field : info->ownFields()) line += " " + FieldUsage(field);
        lines.push_back(std::move(line));
    }
    // Sorting makes the help independent of the catalogue's order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string CheatCommand::Run(const std::vector<std::string>& args) {
    std::string why;
    const std::unique_ptr<protocol::IModule> request = Build(args, why);
    if (!request) return why;
    if (!ModuleSender::SendToServer(*request)) return "Not connected: the cheat was not sent";
    // Prints the full class name, not the short one that was typed.
    return std::string("Sent ") + request->getClassInfo().name;
}

}  // namespace tolvan
