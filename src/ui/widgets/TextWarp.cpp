/*
 * Bends a text's letters by moving their vertices after each mesh rebuild. Update only decides
 * when a rebuild is due and forces it; the mesh-changed event it raises then leads to
 * ModifyVertices, which works on freshly laid out quads. Bending therefore never adds up over
 * frames as long as ModifyVertices runs once per rebuild.
 */
#include "ui/widgets/TextWarp.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {

// Limits rebuilds for curve or scale changes to one per 25 ms; changes of the text itself are not
// held back.
constexpr float kRebuildIntervalSeconds = 0.025f;

}  // namespace

void TextWarp::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TextWarp>("Tolvan.TextWarp")
            .Base<engine::Component>()
            .Field("CurveScale", &TextWarp::CurveScale)
            .Field("LiveUpdate", &TextWarp::LiveUpdate);
        return true;
    }();
    (void)registered;
}

void TextWarp::Awake() {
    textComponent = GetComponent<engine::Text>();
    old_CurveScale = CurveScale;
    old_curve = VertexCurve;
    if (engine::Text* text = textComponent.Get()) {
        // Makes the first Update rebuild the mesh, so the text is bent without waiting for a
        // change.
        text->havePropertiesChanged = true;
        layoutListener_ = text->onTextChanged.AddListener([this](const std::string&) { layoutDirty = true; });
    }
    // This event is shared by all texts, hence the comparison with the component's own text.
    textChangedListener_ = engine::Text::OnTextMeshChanged.AddListener([this](engine::Text* changed) {
        if (changed == textComponent.Get()) ModifyVertices();
    });
}

// Both listeners capture this, so they must be gone before the component is.
void TextWarp::OnDestroy() {
    if (textChangedListener_ >= 0) engine::Text::OnTextMeshChanged.RemoveListener(textChangedListener_);
    if (engine::Text* text = textComponent.Get(); text && layoutListener_ >= 0)
        text->onTextChanged.RemoveListener(layoutListener_);
}

void TextWarp::Update() {
    engine::Text* text = textComponent.Get();
    if (text == nullptr) return;
    bool changed = false;
    if (LiveUpdate) {
        if (!(VertexCurve == old_curve)) {
            old_curve = VertexCurve;
            changed = true;
        }
        if (std::fabs(CurveScale - old_CurveScale) > std::numeric_limits<float>::denorm_min()) changed = true;
    }
    old_CurveScale = CurveScale;
    const float now = engine::Time::realtimeSinceStartup();
    if (!text->havePropertiesChanged && !layoutDirty && !(changed && now > timeNextUpdate)) return;
    // The rebuild raises the text-changed event, which bends the new quads.
    text->ForceMeshUpdate();
    // Cleared after the rebuild, so a flag raised while it ran does not cause another one in the
    // next frame.
    layoutDirty = false;
    timeNextUpdate = now + kRebuildIntervalSeconds;
}

void TextWarp::ModifyVertices() {
    engine::Text* text = textComponent.Get();
    if (text == nullptr || text->characterMeshes().empty()) return;
    const engine::Rect bounds = text->textBounds();
    const float xMin = bounds.xMin(), width = bounds.width;
    // Letters on a text without width have no place along the curve.
    if (!(width > 0.0f)) return;
    for (engine::TextCharacterMesh& character : text->characterMeshes()) {
        if (!character.isVisible) continue;
        auto& vertices = character.vertices;
        // Corners 0 and 2 lie on opposite sides, so their mean is the letter's middle; with the
        // baseline as height this is the pivot, moved to the origin for the turn.
        const engine::Vector3 offset((vertices[0].x + vertices[2].x) / 2.0f, character.baseline, 0.0f);
        for (auto& v : vertices) v = v - offset;

        const float t0 = (offset.x - xMin) / width, t1 = t0 + 0.0001f;
        // With the default curve and a scale of 1, a letter a quarter along the text has t0 =
        // 0.25, a curve value of 2 and so a lift of 20 units.
        const float y0 = VertexCurve.Evaluate(t0) * CurveScale * 10.0f;
        const float y1 = VertexCurve.Evaluate(t1) * CurveScale * 10.0f;
        const glm::vec3 horizontal(1, 0, 0);
        const glm::vec3 tangent = glm::vec3(xMin + width * t1, y1, 0) - glm::vec3(offset.x, y0, 0);
        const glm::vec3 direction = glm::normalize(tangent);
        // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
        // that.
        float angle = std::acos(std::clamp(glm::dot(horizontal, direction), -1.0f, 1.0f)) * 57.29578f;
        // The arc cosine gives 0 to 180 degrees without a direction, so the cross product's sign
        // tells a fall from a rise: a 30 degree fall becomes 330.
        if (glm::cross(horizontal, direction).z <= 0.0f) angle = 360.0f - angle;

        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(0, y0, 0));
        // The matrix applies the turn first and the lift second; the other order would swing the
        // lifted letter around the baseline point.
        matrix = glm::rotate(matrix, glm::radians(angle), glm::vec3(0, 0, 1));
        for (auto& v : vertices) v = engine::Vector3(matrix * glm::vec4(v, 1.0f)) + offset;
    }
    text->UpdateVertexData();
}

}  // namespace tolvan
