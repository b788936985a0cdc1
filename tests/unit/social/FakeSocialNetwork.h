/*
 * Replaces the social network in tests and sets up the social manager on top of it. The fake
 * queues log-ins, graph requests and downloads together with their callbacks, and the Answer calls
 * complete the oldest one with a result the test chooses, so the state between request and answer
 * can be examined. SocialWorld hands a fake to a FacebookManager in Connect and keeps a plain
 * pointer for driving it. It also clears the social and analytics statics on construction and
 * destruction, which keeps one test's state out of the next.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookManager.h"
#include "social/FacebookUserDetails.h"
#include "support/TempDir.h"
#include "utils/JsonDictionary.h"

namespace SocialTesting {

// A social network whose every request waits for the test to answer it.
class FakeSocialNetwork : public Platform::SocialNetwork {
public:
    struct Graph {
        std::string path;
        Method method;
        std::map<std::string, std::string> form;
        GraphCallback done;
    };
    struct Login {
        std::vector<std::string> permissions;
        bool publish;
        LoginCallback done;
    };

    void Init(InitCallback onInitComplete, HideCallback onHideUnity) override {
        // Kept instead of called, so a test can look at the manager before the network has
        // started; Connect runs it on request.
        init = std::move(onInitComplete);
        hide = std::move(onHideUnity);
    }
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string UserId() const override { return loggedIn ? id : std::string(); }
    std::vector<std::string> GrantedPermissions() const override { return granted; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback done) override {
        logins.push_back({permissions, false, std::move(done)});
    }
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     LoginCallback done) override {
        logins.push_back({permissions, true, std::move(done)});
    }
    // Takes effect at once, unlike logging in, and leaves `granted` as the test set it.
    void LogOut() override {
        loggedIn = false;
        ++logouts;
    }
    void API(const std::string& path, Method method,
             const std::map<std::string, std::string>& form, GraphCallback done) override {
        graphs.push_back({path, method, form, std::move(done)});
    }
    void DownloadPicture(const std::string& url, DownloadCallback done) override {
        downloads.emplace_back(url, std::move(done));
    }
    void Update() override { ++updates; }

    // Answers the oldest graph request still waiting.
    void AnswerGraph(const std::string& rawText, std::optional<std::string> error = std::nullopt) {
        // The request leaves the queue before its callback runs, because the callback may send
        // another one and so change the vector. A request must be waiting: front() on an empty
        // vector is undefined.
        Graph graph = std::move(graphs.front());
        graphs.erase(graphs.begin());
        graph.done(GraphResult{std::move(error), rawText});
    }
    void AnswerDownload(const std::string& bytes, std::optional<std::string> error = std::nullopt) {
        auto download = std::move(downloads.front());
        downloads.erase(downloads.begin());
        download.second(DownloadResult{std::move(error), bytes});
    }
    // Ends the oldest log-in: logged in afterwards or not, with these grants.
    void AnswerLogin(bool loggedInAfter, std::vector<std::string> grants = {}) {
        Login login = std::move(logins.front());
        logins.erase(logins.begin());
        // Set before the callback, which may ask IsLoggedIn. The grants travel in the result
        // alone; GrantedPermissions keeps returning `granted`, which a test sets separately.
        loggedIn = loggedInAfter;
        LoginResult result;
        result.cancelled = !loggedInAfter;
        result.grantedPermissions = std::move(grants);
        login.done(result);
    }

    InitCallback init;
    HideCallback hide;
    bool loggedIn = false;
    std::string id = "1001";
    std::vector<std::string> granted;
    std::vector<Login> logins;
    std::vector<Graph> graphs;
    std::vector<std::pair<std::string, DownloadCallback>> downloads;
    int activations = 0;
    int logouts = 0;
    int updates = 0;
};

// A runtime with the social manager over a fake network (not yet started: Connect), the
// data folder in a temporary folder and the social statics cleared before and after.
class SocialWorld {
public:
    SocialWorld() {
        Platform::Storage::SetDataDirectory(folder.Path());
        Reset();
    }
    ~SocialWorld() {
        // A test may already have destroyed the object, hence the check. The frame after it lets
        // the destruction take place before the statics are cleared.
        if (object != nullptr && runtime.IsAlive(object)) Platform::GameObject::Destroy(object);
        runtime.Frame(1.0 / 60);
        Reset();
        Platform::Storage::SetDataDirectory({});
    }

    // Creates the manager; `initialise` also completes the network's start.
    Zelkor::Social::FacebookManager& Connect(bool initialise = true) {
        auto owned = std::make_unique<FakeSocialNetwork>();
        // The manager owns the network from SetNetwork on, so this pointer is good only while the
        // manager keeps it.
        network = owned.get();
        // Copied before the object wakes, so startLoggedIn has to be set before Connect.
        network->loggedIn = startLoggedIn;
        object = Platform::GameObject::Create("Social");
        object->SetActive(false);
        manager = &object->AddComponent<Zelkor::Social::FacebookManager>();
        manager->SetNetwork(std::move(owned));
        object->SetActive(true);
        // The callback exists only once the waking manager has called Init; calling an empty one
        // would throw.
        if (initialise) network->init();
        return *manager;
    }

    // The analytics events of that name queued so far, oldest first.
    static std::vector<Zelkor::Reporting::EventRecord> Events(const std::string& name) {
        std::vector<Zelkor::Reporting::EventRecord> found;
        for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
            const Zelkor::Utils::JsonValue* value = event->Find("event");
            if (value != nullptr && value->ToString() == name) found.push_back(event);
        }
        return found;
    }
    static std::string Text(const Zelkor::Reporting::EventRecord& event, const std::string& key) {
        const Zelkor::Utils::JsonValue* value = event->Find(key);
        // The marker tells a missing key from one with empty text.
        return value != nullptr ? value->ToString() : "<absent>";
    }

    // Handlers are cleared along with the data, since one left by an earlier test could refer to
    // objects that are gone.
    static void Reset() {
        Zelkor::Reporting::BI::Reset();
        Zelkor::Social::FacebookManager::OnLoggedIn.Clear();
        Zelkor::Social::FacebookManager::OnLoggedOut.Clear();
        Zelkor::Social::FacebookManager::grantedPermissions.clear();
        Zelkor::Social::FacebookUserDetails::Clear();
        Zelkor::Social::FacebookUserDetails::OnFetchedUserDetailsEvent.Clear();
        Zelkor::Social::FacebookLeaderboard::knownScore = 0;
        Zelkor::Social::FacebookLeaderboard::gotPublishPermission = false;
        Zelkor::Social::FacebookLeaderboard::publishPermissionAsked = false;
    }

    // Declared first and so destroyed last, which keeps the folder in place until the runtime has
    // gone.
    TestSupport::TempDir folder;
    Platform::Runtime runtime;
    bool startLoggedIn = false;
    FakeSocialNetwork* network = nullptr;
    Zelkor::Social::FacebookManager* manager = nullptr;
    Platform::GameObject* object = nullptr;
};

}  // namespace SocialTesting
