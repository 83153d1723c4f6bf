#pragma once

// What the tooltip of a mail's attachment says, by the kind of the attachment's record: a
// location its name and that it opens; a building its description and where it comes from;
// a recipe its result and how long it takes; a crop cycle its crop and how long it grows;
// anything else its name and description.

namespace tolvan {

class ObjDesc;
class TooltipUi;

class MailItemTooltip {
public:
    MailItemTooltip() = delete;

    static void Fill(TooltipUi& panel, const ObjDesc& desc);
};

}  // namespace tolvan
