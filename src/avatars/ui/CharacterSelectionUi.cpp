/*
 * Fills the screen with dressed, greeting characters and carries the player's tap to the server
 * and on to the name popup. Awake lays out the entries, SetupSwapper gives each a model and its
 * pointer listeners, and one coroutine per model plays the greetings. A click ends in
 * OnGenderSelected, which locks the row, submits the looks and opens the popup; a scene change or
 * a login ends in Close. Listeners and coroutines hold handles and look them up on use, because
 * they may run after their target is gone.
 */
#include "avatars/ui/CharacterSelectionUi.h"

#include "avatars/SkinSwapper.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "avatars/ui/CharacterSelectionEntry.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Rng.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "net/LoginScript.h"
#include "services/analytics/Tracking.h"
#include "services/audio/AudioManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/design/DesignDB.h"
#include "world/records/CharacterCreationDesc.h"

namespace tolvan {

namespace {

// Fixed, so entry i draws the same seed on every start; another value would change the timing of
// all greetings.
constexpr int32_t kEntrySeedsSeed = 7845;

// The screen alive now, however it was made.
engine::Handle<CharacterSelectionUi>& Current() {
    // Nobody clears this by hand: Existing relies on the handle giving null once the screen is
    // destroyed.
    static engine::Handle<CharacterSelectionUi> current;
    return current;
}

bool IntroScreenShown() {
    const LoginScript* login = LoginScript::Instance();
    // Without a login script there is no intro to wait for, and the greetings start straight away.
    return login != nullptr && login->IsIntroScreenShown();
}

}  // namespace

void CharacterSelectionUi::RegisterType() {
    static const bool registered = [] {
        // The base and the entry type are registered before the screen that refers to them.
        BaseUi::RegisterType();
        CharacterSelectionEntry::RegisterType();
        engine::TypeRegistry::Register<CharacterSelectionUi>("Tolvan.CharacterSelectionUi")
            .Base<BaseUi>()
            .FieldWith("characterSelectionEntryPrefab", CharacterPreviewParts::TemplateField(&CharacterSelectionUi::characterSelectionEntryPrefab))
            .Field("charactersSelectionRoot", &CharacterSelectionUi::charactersSelectionRoot)
            .FieldWith("swapperPrefab", CharacterPreviewParts::TemplateField(&CharacterSelectionUi::swapperPrefab));
        return true;
    }();
    (void)registered;
}

CharacterSelectionUi* CharacterSelectionUi::SetupCharacterCreationUi() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("CharacterSelectionUi: there is no window manager to open the selection in");
        return nullptr;
    }
    return ui->Catalogue().CharacterSelectionUi.Instance();
}

CharacterSelectionUi* CharacterSelectionUi::Existing() { return Current().Get(); }

void CharacterSelectionUi::Awake() {
    // Set before the early returns below, so Existing finds the screen even when it stays without
    // characters.
    Current() = engine::Handle<CharacterSelectionUi>(this);
    // Close subtracts this to get how long the choice took: opened at 12.5 and closed at 40, it
    // reports 27.5 seconds.
    startupTime = engine::Time::realtimeSinceStartup();
    DesignDB* db = GetDesignDb();
    const auto creation = db != nullptr ? db->CharacterCreationDesc() : nullptr;
    if (creation == nullptr) {
        engine::Debug::LogError("CharacterSelectionUi: no character-creation record, no characters to choose from");
        return;
    }
    engine::RectTransform* root = charactersSelectionRoot.Get();
    if (root == nullptr || characterSelectionEntryPrefab.empty()) {
        engine::Debug::LogError("CharacterSelectionUi: the template lacks the entry row or the entry template");
        return;
    }
    // One generator for the seeds, so the greetings keep their rhythm from start to start.
    engine::Rng seeds(kEntrySeedsSeed);
    const auto& configs = creation->characterSelectionConfigs;
    const int n = static_cast<int>(configs.size());
    const float width = root->rect().width;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* made = characterSelectionEntryPrefab.Instantiate(root);
        auto* entry = made != nullptr ? made->GetComponent<CharacterSelectionEntry>() : nullptr;
        if (entry == nullptr) {
            engine::Debug::LogError("CharacterSelectionUi: the entry template has no CharacterSelectionEntry");
            // A failed entry leaves its slot empty and draws no seed. Both lists grow only for
            // entries that were made, so animationSeeds[k] belongs to
            // characterSelectionEntries[k].
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        entry->ShowGlow(false);
        // Puts the entry in the middle of one of n equal slots, spread evenly around zero. With a
        // width of 900 and three entries, x is -300, 0 and 300. n cannot be zero inside the loop.
        const float x = (static_cast<float>(i) + 0.5f) * width / static_cast<float>(n) - width / 2.0f;
        entry->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
        characterSelectionEntries.emplace_back(entry);
        const auto seed = static_cast<int32_t>(seeds.NextUInt());
        animationSeeds.push_back(seed);
        // Integer division puts the middle entry of an odd row on the right: of five, entries 2, 3
        // and 4 count as right; of four, entries 2 and 3.
        SetupSwapper(*entry, configs[static_cast<std::size_t>(i)], seed, i >= n / 2);
    }
}

// Dresses one model and ties it to its entry. Parts, eyes and mouth come from the creation
// record's defaults for the gender, and only the skin and hair colours from the entry's own
// config, so two entries of one gender differ in colours alone.
void CharacterSelectionUi::SetupSwapper(CharacterSelectionEntry& selectionEntry,
                                        const CharacterSelectionConfig& charConfig, int32_t animationSeed,
                                        bool isRight) {
    SkinSwapper* swapper = CharacterPreviewParts::InstantiateSwapper(swapperPrefab, "CharacterSelectionUi");
    if (swapper == nullptr) return;
    // The swapper may sit below the model's top object. The model was made without a parent, so
    // the root of its transform is the model itself; this is read before the preview takes the
    // model over.
    engine::GameObject* model = swapper->transform()->root()->gameObject();
    if (RenderToTextureUi* preview = selectionEntry.RenderToTextureUi()) preview->SetRenderObject(model);
    engine::Animator* animator = model->GetComponentInChildren<engine::Animator>(true);
    if (animator != nullptr && characterAnimatorController)
        animator->SetRuntimeAnimatorController(characterAnimatorController);

    // Not checked for null, because Awake returns before its loop when the database or the record
    // is missing. A new caller has to keep that precondition.
    const auto creation = GetDesignDb()->CharacterCreationDesc();
    for (const int32_t id : charConfig.isMale ? creation->defaultMaleCustomization : creation->defaultFemaleCustomization)
        swapper->PickPart(id);
    swapper->SetEyeConfig(charConfig.isMale ? creation->defaultMaleEyeConfig : creation->defaultFemaleEyeConfig);
    swapper->SetMouthConfig(charConfig.isMale ? creation->defaultMaleMouthConfig : creation->defaultFemaleMouthConfig);
    swapper->SetColors(charConfig.skinColor, charConfig.hairColor);

    if (engine::EventTrigger* trigger = selectionEntry.CharRotationEventTrigger()) {
        const engine::Handle<CharacterSelectionUi> self(this);
        const engine::Handle<SkinSwapper> chosen(swapper);
        const engine::Handle<CharacterSelectionEntry> entryHandle(&selectionEntry);
        // Copied out of the config, as the listener outlives the reference passed in.
        const bool isMale = charConfig.isMale;
        trigger->Add(engine::EventTriggerType::PointerClick).AddListener([self, chosen, isMale](engine::BaseEventData&) {
            if (CharacterSelectionUi* screen = self.Get()) screen->OnGenderSelected(chosen.Get(), isMale);
        });
        trigger->Add(engine::EventTriggerType::PointerEnter).AddListener([self, entryHandle](engine::BaseEventData&) {
            CharacterSelectionUi* screen = self.Get();
            if (screen == nullptr) return;
            // Entering one entry is also what puts out the glow of the others, so the whole row is
            // walked each time.
            for (const auto& entry : screen->characterSelectionEntries)
                if (CharacterSelectionEntry* other = entry.Get()) other->ShowGlow(other == entryHandle.Get());
        });
    }
    // A model without an animator still gets its routine, which then waits its turns and triggers
    // nothing.
    StartCoroutine(PlayRandomizedAnims(engine::Handle<engine::Animator>(animator), animationSeed, isRight));
}

engine::Routine CharacterSelectionUi::PlayRandomizedAnims(engine::Handle<engine::Animator> swapperAnimator,
                                                          int32_t animationSeed, bool isRight) {
    // Each routine has its own generator, so an entry's rhythm depends on its seed alone and not
    // on the order in which the routines resume.
    engine::Rng random(animationSeed);
    while (IntroScreenShown()) co_await engine::WaitForEndOfFrame{};
    // The random part keeps the row from greeting in unison: a draw of 0.25 waits 2.5 seconds, one
    // of 0.75 waits 3.5.
    co_await engine::WaitForSeconds{2.0f + 2.0f * random.Value()};
    // The entries on the right wave with the hand that faces the row's middle.
    const int32_t greeting = isRight ? AnimHashes::TriggerGreetLeftHand : AnimHashes::TriggerGreetRightHand;
    for (;;) {
        // The loop has no exit of its own, so the animator is looked up again on each turn; the
        // model may have gone during the wait. A draw of 0.5 puts the next greeting 5 seconds
        // later.
        if (engine::Animator* animator = swapperAnimator.Get()) animator->SetTrigger(greeting);
        co_await engine::WaitForSeconds{2.0f + 6.0f * random.Value()};
    }
}

void CharacterSelectionUi::Start() {
    Game::EventBus().Post<TolvanEvent::CharacterCreationOpened>();
    // The accessor hands out a reference to a game-wide flag, and closing the screen does not set
    // it back.
    Game::ShowLoadingScreenTransitionOnMapChange() = true;
    if (AudioManager* audio = Game::AUDIO(); audio != nullptr && music) audio->PlayMusic(music);
    engine::UiPresenter::Notice("character selection: " + std::to_string(characterSelectionEntries.size()) +
                                " characters to choose from");
}

void CharacterSelectionUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CharacterSelectionUi::HandleSceneChange);
    Game::EventBus().Listen<TolvanEvent::Login>(this, &CharacterSelectionUi::HandleLogin);
}

// Must mirror OnSubscribe pair by pair, or the bus would keep calling a screen that no longer
// wants the event.
void CharacterSelectionUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CharacterSelectionUi::HandleSceneChange);
    Game::EventBus().Unlisten<TolvanEvent::Login>(this, &CharacterSelectionUi::HandleLogin);
}

void CharacterSelectionUi::HandleSceneChange() { Close(); }

void CharacterSelectionUi::HandleLogin(const protocol::LoginState&) { Close(); }

// Clicks and hovering hang on the same trigger, so both are switched together. Entries or triggers
// that are gone are skipped.
void CharacterSelectionUi::SetTriggersEnabled(bool enabled) {
    for (const auto& entry : characterSelectionEntries)
        if (CharacterSelectionEntry* live = entry.Get())
            if (engine::EventTrigger* trigger = live->CharRotationEventTrigger()) trigger->SetEnabled(enabled);
}

// Lifts the lock that OnGenderSelected sets. Nothing in this class calls it, so it is up to the
// code that cancels the naming.
void CharacterSelectionUi::ReEnableCharTriggers() { SetTriggersEnabled(true); }

void CharacterSelectionUi::OnGenderSelected(SkinSwapper* swapper, bool isMale) {
    isMaleSelected = isMale;
    // No second choice while the name popup is up.
    SetTriggersEnabled(false);
    if (swapper == nullptr) return;
    // The looks are submitted at the tap, before a name exists; the popup gets the same swapper
    // for its own request.
    SkinSwapper::SubmitCustomization(swapper->GetCurrentCustomization(), true);
    engine::UiPresenter::Notice(std::string("character chosen: ") + (isMale ? "male, " : "female, ") +
                                swapper->DescribeWorn());
    // A popup that still exists is kept, so choosing again never stacks a second one.
    if (characterNamePopupUi) return;
    // The popup is opened here: made only, it would stay hidden.
    characterNamePopupUi = engine::Handle<CharacterNamePopupUi>(CharacterPreviewParts::CreateFirstNamingPopup(swapper, true));
}

void CharacterSelectionUi::Close() {
    // A login and a scene change can both arrive for one screen; the flag keeps the choice from
    // being tracked twice.
    if (closed) return;
    closed = true;
    Tracking::TrackCharacterSelected(isMaleSelected ? "male" : "female",
                                     engine::Time::realtimeSinceStartup() - startupTime);
    engine::Object::Destroy(gameObject());
}

}  // namespace tolvan
