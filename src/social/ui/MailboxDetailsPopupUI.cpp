/*
 * Fills one reusable view from a mail and answers its two buttons. Setup keeps a copy of the mail,
 * starts the expiry countdown, chooses which of the time line and buttons show, and rebuilds the
 * attachment rows. Update then keeps the countdown running, while the button handlers work from
 * the kept copy, so they act on whichever mail was set up last. Both handlers clear the window
 * stack.
 */
#include "social/ui/MailboxDetailsPopupUI.h"

#include <string>

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "core/util/ExtensionMethods.h"
#include "engine/ui/RectTransform.h"
#include "social/MailBox.h"
#include "social/ui/MailItemTooltip.h"
#include "social/ui/MailboxPopup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

void MailboxDetailsPopupUI::RegisterType() {
    // The static's initializer runs once, so later calls register nothing again; the header and
    // text types used by the fields are registered before this one.
    static const bool registered = [] {
        PopupHeader::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<MailboxDetailsPopupUI>("Tolvan.MailboxDetailsPopupUI")
            .Field("header", &MailboxDetailsPopupUI::header)
            .Field("headlineText", &MailboxDetailsPopupUI::headlineText)
            .Field("contentText", &MailboxDetailsPopupUI::contentText)
            .Field("timestampText", &MailboxDetailsPopupUI::timestampText)
            .Field("claimButton", &MailboxDetailsPopupUI::claimButton)
            .Field("quickHelpButton", &MailboxDetailsPopupUI::quickHelpButton)
            .Field("attachmentsListParent", &MailboxDetailsPopupUI::attachmentsListParent)
            .FieldWith("rewardItemTemplate",
                       [](MailboxDetailsPopupUI& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.rewardItemTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void MailboxDetailsPopupUI::Setup(const protocol::MailDataModule& mail) {
    // The rows, the claim and the quick help all read this copy later, so it has to be replaced
    // before ShowAttachments runs.
    mailData = mail;
    std::string headline, message;
    MailboxPopup::GetHeaderAndMessage(mail, headline, message);
    if (headlineText) headlineText->SetText(headline);
    if (contentText) contentText->SetText(message);
    // Started before the time line below is written, because a quick-help mail asks the countdown
    // for its text at once.
    expiry.Start(mail);
    using Kind = protocol::MailDataModule::MailTypes;
    const bool quickHelp = mail.type == Kind::QuickHelp;
    const bool timed = quickHelp || mail.type == Kind::Generic;
    if (TolvanText* time = timestampText.Get()) {
        time->gameObject()->SetActive(timed);
        if (quickHelp) time->SetText(expiry.Line());
    }
    if (TolvanButton* claim = claimButton.Get()) {
        if (claim->TextComponent) claim->TextComponent->SetText(Loca::GetExternal("popup.mail.readmore.claim"));
        // At most one of the two buttons shows. A generic mail with two attachments offers the
        // claim; a quick-help mail with the same two offers only the help button, as its
        // attachments point to goods instead of being a reward.
        claim->gameObject()->SetActive(!quickHelp && !mail.attachments.empty());
    }
    if (TolvanButton* help = quickHelpButton.Get()) {
        if (help->TextComponent) help->TextComponent->SetText(Loca::GetExternal("popup.mail.readmore.showme"));
        help->gameObject()->SetActive(quickHelp);
    }
    ShowAttachments();
}

void MailboxDetailsPopupUI::ShowAttachments() {
    engine::Transform* list = attachmentsListParent.Get();
    if (list == nullptr) return;
    // Rows of the mail shown before go first, ahead of the check for attachments, so that a mail
    // without them doesn't keep the old rows.
    ExtensionMethods::DestroyChildrenImmediate(list);
    if (mailData.attachments.empty()) return;
    if (rewardItemTemplate.empty()) {
        engine::Debug::LogError("MailboxDetailsPopupUI: the template has no attachment row");
        return;
    }
    for (const protocol::DescAmountModule& attachment : mailData.attachments) AddAttachmentRow(attachment);
}

// Makes one row with icon, amount and tooltip. An attachment whose record is unknown is logged and
// gets no row, while the caller's loop goes on with the others.
void MailboxDetailsPopupUI::AddAttachmentRow(const protocol::DescAmountModule& attachment) {
    DesignDB* design = BaseUi::GetDesignDb();
    const auto desc = design != nullptr ? design->GetById<ObjDesc>(attachment.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogErrorFormat("MailboxDetailsPopupUI: mail {} has an attachment of unknown desc {}", mailData.id,
                                      attachment.descId);
        return;
    }
    engine::GameObject* row = rewardItemTemplate.Instantiate(attachmentsListParent.Get());
    auto* widget = row != nullptr ? row->GetComponent<IconTextUi>() : nullptr;
    if (widget == nullptr) return;
    row->SetActive(true);
    // Only records that are also an IconDesc carry an icon; for others the template's image is
    // left as it is, and the amount is still written, such as "x5" for 5.
    if (const auto* icon = dynamic_cast<const IconDesc*>(desc.get())) widget->SetIcon(icon->Icon);
    widget->SetText("x" + std::to_string(attachment.amount));
    auto* rowRect = dynamic_cast<engine::RectTransform*>(row->transform());
    if (rowRect == nullptr) return;
    // Sets the icon's size delta to the row's current width and height, so it follows the size the
    // template gives the row.
    if (widget->image && widget->image->rectTransform() != nullptr)
        widget->image->rectTransform()->SetSizeDelta(engine::Vector2(rowRect->rect().width, rowRect->rect().height));
    // The record stays in the design database for the whole run.
    TooltipHelper::SetupTooltip(
        TooltipUi::GetInstance(), rowRect,
        [shown = desc] {
            if (TooltipUi* panel = TooltipUi::GetInstance()) MailItemTooltip::Fill(*panel, *shown);
        },
        {}, TooltipSide::Top);
}

// Listeners are added here and not in Setup, which runs for every mail and would add them again
// each time.
void MailboxDetailsPopupUI::Awake() {
    if (TolvanButton* help = quickHelpButton.Get())
        help->AddListener(Delegate<>(this, &MailboxDetailsPopupUI::OnQuickHelpClicked));
    if (TolvanButton* claim = claimButton.Get())
        claim->AddListener(Delegate<>(this, &MailboxDetailsPopupUI::OnClaimClicked));
}

void MailboxDetailsPopupUI::OnClaimClicked() {
    // The claim goes out by the mail's id before the windows close, and closing doesn't wait for
    // its outcome.
    Game::MailBox().ClaimRewards(mailData.id);
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().ClearStack();
}

void MailboxDetailsPopupUI::Update() {
    // Setup turns the time line off for mails that are neither quick help nor generic, which also
    // stops the countdown's ticks for them.
    if (timestampText && timestampText->gameObject()->activeSelf()) expiry.Tick(timestampText);
}

void MailboxDetailsPopupUI::OnQuickHelpClicked() {
    // Every window goes before the help shows its way, so a window the help opens (the
    // world map, the build menu, the shop) stays open.
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().ClearStack();
    // An empty mail is caught here because front() on an empty list is undefined; by now the
    // windows are already closed.
    if (mailData.attachments.empty()) {
        engine::Debug::LogError("Cannot execute QuickHelp as the mail has no attachments");
        return;
    }
    // Only the first attachment decides where the help leads; further ones are ignored.
    CallHook(OpenQuickHelp, "MailboxDetailsPopupUI", "the quick help", mailData.attachments.front().descId);
}

}  // namespace tolvan
