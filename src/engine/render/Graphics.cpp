/*
 * Logs blits, stamped with their frame, in one static list that readers get by reference.
 */
#include "engine/render/Graphics.h"

#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

std::vector<BlitRecord>& Records() {
    static std::vector<BlitRecord> records;
    return records;
}

}  // namespace

void Graphics::Blit(const RenderTexture* source, const RenderTexture* destination, std::shared_ptr<Material> material,
                    int pass) {
    auto& records = Records();
    // The oldest record goes before the new one is added, so the list stays at 256 and runs from
    // oldest to newest.
    if (records.size() >= MaxRecordedBlits) records.erase(records.begin());
    records.push_back(BlitRecord{source, destination, std::move(material), pass, Time::frameCount()});
}

const std::vector<BlitRecord>& Graphics::blits() { return Records(); }

void Graphics::ClearBlits() { Records().clear(); }

}  // namespace tolvan::engine
