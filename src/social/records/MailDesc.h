#pragma once

#include <string>

#include "world/desc/IconDesc.h"

namespace tolvan {

// A kind of mail the server sends by id: the icon of its rows and the default header and
// message of a mail that brings none of its own.
class MailDesc : public IconDesc {
public:
    std::string locaDescription;

    std::string LocaDescription() const override { return locaDescription; }
};

}  // namespace tolvan
