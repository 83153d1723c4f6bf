/*
 * Turns modules into bytes and back. Encoding lets exceptions through to the caller, while the
 * decoding here reports failure in its result, with an error text and no module.
 */
#include "protocol/ModuleCodec.h"

#include <string>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/BigEndianBinaryWriter.h"
#include "protocol/Catalogue.h"

namespace tolvan::protocol {

std::vector<uint8_t> encodeModule(const IModule& module) {
    // A scratch writer of its own: when a field is refused, nothing escapes.
    int16_t hint = module.getLibcomModuleEstimatedLength();
    // A hint of 100 asks for 116 bytes; a zero or negative hint asks for 64.
    BigEndianBinaryWriter writer(hint > 0 ? static_cast<std::size_t>(hint) + 16 : 64);
    module.write(writer);
    return writer.take();
}

DecodeResult tryDecodeModule(std::span<const uint8_t> frame) noexcept {
    DecodeResult result;
    try {
        // The id is big-endian, so bytes 1 and 2 give 258. It is read ahead of decoding so that a
        // failed result still carries it.
        if (frame.size() >= 2) result.id = static_cast<int16_t>((frame[0] << 8) | frame[1]);
        result.module = decodeModule(frame);
        if (!result.module) result.error = "no module with id " + std::to_string(static_cast<uint16_t>(result.id));
    } catch (const DecodeError& e) {
        result.module.reset();
        result.error = e.what();
    } catch (const std::exception& e) {
        result.module.reset();
        result.error = std::string("cannot decode module: ") + e.what();
    }
    return result;
}

}  // namespace tolvan::protocol
