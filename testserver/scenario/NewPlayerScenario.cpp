#include "testserver/scenario/NewPlayerScenario.h"

#include <chrono>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"

namespace tolvan::testserver {

NewPlayerScenario::NewPlayerScenario(std::shared_ptr<GameConnection> connection_) : connection(std::move(connection_)) {
    sceneForGroup[kFarmSceneGroup] = kFarmScene;
}

void NewPlayerScenario::MapSceneGroup(std::int32_t sceneGroupDescId, std::int32_t sceneDescId) {
    sceneForGroup[sceneGroupDescId] = sceneDescId;
}

void NewPlayerScenario::Start() {
    protocol::LoginResponseModule login;
    login.entityId = kPlayerId;
    login.state = protocol::LoginState::Success;
    login.geoCountry = "DE";
    connection->Send(login);

    protocol::AssetStageModule stage;
    stage.stage = protocol::AssetStageModule::AssetStage::ALL;
    connection->Send(stage);

    protocol::LoadSceneResponseModule load;
    load.sceneDescId = kFarmScene;
    connection->Send(load);

    protocol::CurrencyListResponseModule wallet;
    wallet.currencies.emplace_back(50001, 500);
    wallet.currencies.emplace_back(50002, 25);
    connection->Send(wallet);

    protocol::StorageResponseModule storage;
    storage.capacity = 50;
    storage.items.emplace_back(30001, 3);
    connection->Send(storage);

    protocol::QuestListResponseModule quests;
    quests.quests.resize(1);
    quests.quests[0].descId = 70001;
    quests.quests[0].conditionProgress = {0};
    connection->Send(quests);

    protocol::TutorialQuestListResponseModule tutorials;
    tutorials.quests.resize(1);
    tutorials.quests[0].descId = 71001;
    connection->Send(tutorials);

    connection->Send(protocol::SceneSyncCompletedResponseModule());
}

void NewPlayerScenario::SendLoad(std::int32_t sceneDescId) {
    protocol::LoadSceneResponseModule load;
    load.sceneDescId = sceneDescId;
    connection->Send(load);
    connection->Send(protocol::SceneSyncCompletedResponseModule());
}

int NewPlayerScenario::Pump() {
    int answered = 0;
    while (std::unique_ptr<protocol::IModule> module = connection->WaitForModule(std::chrono::milliseconds(0))) {
        received.emplace_back(module->getClassName());
        if (auto* request = protocol::moduleCast<protocol::LoadSceneRequestModule>(module.get())) {
            auto scene = sceneForGroup.find(request->sceneGroupId);
            SendLoad(scene != sceneForGroup.end() ? scene->second : kFarmScene);
            ++answered;
        } else if (auto* join = protocol::moduleCast<protocol::JoinPlayerRequestModule>(module.get())) {
            SendLoad(join->sceneDescId);
            ++answered;
        }
    }
    return answered;
}

std::unique_ptr<protocol::IModule> NewPlayerScenario::Make(const std::string& className) {
    const protocol::ClassInfo* info = protocol::findClass(className);
    return info != nullptr ? info->create() : nullptr;
}

std::vector<std::string> NewPlayerScenario::SystemMessageClasses() {
    const protocol::ClassInfo* objectModule = protocol::findClass("ObjectModule");
    std::vector<std::string> names;
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        if (info->sentBy != protocol::Direction::Server && info->sentBy != protocol::Direction::Both) continue;
        if (objectModule != nullptr && info->isA(*objectModule)) continue;
        names.emplace_back(info->name);
    }
    return names;
}

}  // namespace tolvan::testserver
