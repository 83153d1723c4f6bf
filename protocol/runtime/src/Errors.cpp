/*
 * Puts names and byte offsets on decoding and encoding failures, and grows the writer's buffer.
 * The reader and writer turn their current position into a class and a field name; the exception
 * constructors join these into the message and also keep them as separate parts.
 */
#include <string>
#include <utility>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/BigEndianBinaryWriter.h"
#include "protocol/ClassInfo.h"
#include "protocol/DecodeError.h"
#include "protocol/EncodeError.h"
#include "protocol/FieldInfo.h"

namespace tolvan::protocol {

namespace {

// An empty class name hides the field too: ("", "x") gives "module", ("A", "") gives "A" and ("A",
// "x") gives "A.x".
std::string where(const std::string& cls, const std::string& field) {
    if (cls.empty()) return "module";
    return field.empty() ? cls : cls + "." + field;
}

}  // namespace

// The base class is initialised before the members, so the message copies the strings before they
// are moved from.
DecodeError::DecodeError(std::string className, std::string fieldName, std::size_t offset, std::string reason)
    : std::runtime_error("cannot decode " + where(className, fieldName) + " at byte " + std::to_string(offset) + ": " +
                         reason),
      className_(std::move(className)),
      fieldName_(std::move(fieldName)),
      offset_(offset),
      reason_(std::move(reason)) {}

EncodeError::EncodeError(std::string className, std::string fieldName, std::string reason)
    : std::runtime_error("cannot encode " + where(className, fieldName) + ": " + reason),
      className_(std::move(className)),
      fieldName_(std::move(fieldName)),
      reason_(std::move(reason)) {}

void EndianBinaryReader::fail(const std::string& reason) const {
    std::string cls, field;
    // The field takes precedence over the class. A field without an owner leaves the class name
    // empty, so the message says "module".
    if (field_) {
        field = field_->name;
        if (field_->owner) cls = field_->owner->name;
    } else if (cls_) {
        cls = cls_->name;
        field = "(base part)";
    }
    throw DecodeError(cls, field, position(), reason);
}

// Replays the steps of a run singly, so that the error names the step that does not fit and its
// own offset.
void EndianBinaryReader::failRun(std::span<const ReadStep> steps) {
    for (const ReadStep& step : steps) {
        if (step.field) at(step.field);
        else atBasePartOf(step.basePartOf);
        require(step.size);
        pos_ += step.size;
    }
    fail("a run of fields was checked short but fits");
}

void EndianBinaryReader::failTruncated(std::size_t needed) const {
    fail("needs " + std::to_string(needed) + " bytes, " + std::to_string(remaining()) + " left");
}

void EndianBinaryWriter::fail(const std::string& reason) const {
    std::string cls, field;
    if (field_) {
        field = field_->name;
        if (field_->owner) cls = field_->owner->name;
    }
    throw EncodeError(cls, field, reason);
}

void EndianBinaryWriter::growFor(std::size_t n) {
    std::size_t want = size_ + n;
    // Doubling keeps repeated growth cheap, unless the request is larger: 64 bytes with 60 used
    // and 100 more wanted grows to 160, not 128.
    std::size_t next = buffer_.size() < 64 ? 64 : buffer_.size() * 2;
    buffer_.resize(next < want ? want : next);
}

}  // namespace tolvan::protocol
