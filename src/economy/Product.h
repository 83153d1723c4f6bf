#pragma once

// One product the server offers this player: its desc id as sent, and the design record
// looked up on first use and kept.

#include <cstdint>
#include <memory>

#include "engine/ui/Sprite.h"

namespace tolvan {

class ProductDesc;

class Product {
public:
    explicit Product(int32_t descId) : DescId(descId) {}

    int32_t DescId = 0;

    // Null when the design database has no product record of that id; looked up once.
    const ProductDesc* Desc() const;
    // The record's shop picture; none, with an error, when the record has no picture.
    engine::SpriteRef GetProductSprite() const;
    // Without price entries (or without a record) the product has no game-currency price.
    bool IsFree() const;
    bool IsRealCurrency() const;

private:
    mutable std::shared_ptr<const ProductDesc> productDesc;
    mutable bool lookedUp = false;
};

}  // namespace tolvan
