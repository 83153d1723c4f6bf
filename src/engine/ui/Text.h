#pragma once

// Text: a UI label. With richText on, markup (RichText.h) styles it and is not shown.
//
// Glyphs are not rasterised; a fixed metric stands in for the font so that sizes are the same
// everywhere: every code point advances 0.5 × its size, a line is 1.2 × the largest size on it
// × lineSpacing high. Lines break at "\n" and, with horizontalOverflow Wrap, before a word that
// would cross the rectangle's width (a word wider than the rectangle breaks inside).
// preferredWidth is the widest unwrapped line; preferredHeight the height of the text wrapped
// to the current width.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextCharacterMesh.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    static constexpr float kAdvancePerSize = 0.5f;
    static constexpr float kLineHeightPerSize = 1.2f;

    const std::string& text() const { return text_; }
    // Fires onTextChanged when the text differs.
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // A font material by name ("" for the font's default).
    std::string fontMaterial;

    UiEvent<const std::string&> onTextChanged;
    // Raised by every mesh rebuild of any text, with that text.
    static inline UiEvent<Text*> OnTextMeshChanged;

    // Text or size changed since the last mesh rebuild.
    bool havePropertiesChanged = true;
    // Rebuilds the character quads from the layout, clears havePropertiesChanged and raises
    // OnTextMeshChanged.
    void ForceMeshUpdate();
    const std::vector<TextCharacterMesh>& characterMeshes() const { return characterMeshes_; }
    std::vector<TextCharacterMesh>& characterMeshes() { return characterMeshes_; }
    // Hands changed vertices to the renderer; the stand-in counts the uploads.
    void UpdateVertexData() { ++vertexUploads_; }
    int vertexUploads() const { return vertexUploads_; }
    // The box around the visible characters of the last rebuild; empty without any.
    Rect textBounds() const;

    // What the player reads: the text without markup.
    std::string visibleText() const;
    const RichTextParse& parsed() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    // Height of the text wrapped at `width`.
    float PreferredHeightForWidth(float width) const;

    // One rectangle per glyph, in local space, laid out in the current rectangle ("\n" gets an
    // empty one).
    std::vector<Rect> CharacterQuads() const;
    // The link whose glyphs lie under the screen point; -1 for none.
    int FindIntersectingLink(const Vector2& screenPoint) const;
    std::optional<std::string> LinkIdAt(const Vector2& screenPoint) const;

private:
    struct Line {
        std::vector<int> glyphs;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> Layout(std::optional<float> maxWidth) const;

    std::string text_;
    std::vector<TextCharacterMesh> characterMeshes_;
    int vertexUploads_ = 0;
    int fontSize_ = 14;
    mutable bool parsedValid_ = false;
    mutable bool parsedRich_ = true;
    mutable RichTextParse parsed_;
};

}  // namespace tolvan::engine
