/*
 * Logs the player in to a social network over HTTP, keeps the session in a file between launches,
 * and sends graph requests and picture downloads. A log-in is a chain: StartLogin asks for the
 * account, OnAccount puts up the prompt, ContinueLogin asks for the token and OnToken stores the
 * session. The pending log-in carries the state between these steps, and FinishLogin ends it
 * whether it succeeded, failed or was cancelled. Update has to be called regularly, because it
 * runs the calls put off with Later and polls the web client.
 */
#include "platform/services/HttpSocialNetwork.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/SocialLoginSheet.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The answer's error text: none for a 2xx answer, else the network's message when it
// gave one, else the status.
std::optional<std::string> AnswerError(const HttpResponse& response) {
    if (response.HasError()) return response.error;
    if (response.statusCode >= 200 && response.statusCode < 300) return std::nullopt;
    // Parsing without exceptions turns a body that is not JSON, such as an HTML error page, into a
    // value that is no object, so the status text below is used.
    Json body = Json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_object()) {
        const Json& error = body["error"];
        if (error.contains("message") && error["message"].is_string()) {
            std::string message = error["message"].get<std::string>();
            if (!message.empty()) return message;
        }
    }
    return "HTTP " + std::to_string(response.statusCode);
}

// Percent-encodes names and values for a form body, so "Hi you!" becomes "Hi%20you%21". Text is
// encoded byte by byte, and pairs come out in the map's sorted order.
std::string FormEncode(const std::map<std::string, std::string>& form) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&name, &value}) {
            // The bytes must be unsigned: a negative char would be invalid for isalnum and would
            // give a negative index into the digits.
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                    out += static_cast<char>(c);
                } else {
                    out += '%';
                    out += digits[c >> 4];
                    out += digits[c & 15];
                }
            }
            // Comparing addresses tells the name from the value even when their texts are equal.
            // The "=" is written for an empty value too.
            if (part == &name) out += '=';
        }
    }
    return out;
}

// The texts of the list under `key`; other elements, or no list, give none.
std::vector<std::string> Texts(const Json& object, const char* key) {
    std::vector<std::string> texts;
    // The const operator[] must not be asked for a missing key, so contains has to come first.
    if (!object.contains(key) || !object[key].is_array()) return texts;
    for (const Json& element : object[key]) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

// Appends the names of b that a lacks and keeps the order. Merging into an empty list therefore
// removes duplicates, which StartLogin relies on.
std::vector<std::string> Merged(std::vector<std::string> a, const std::vector<std::string>& b) {
    for (const std::string& name : b) {
        if (std::find(a.begin(), a.end(), name) == a.end()) a.push_back(name);
    }
    return a;
}

}  // namespace

std::unique_ptr<HttpSocialNetwork> HttpSocialNetwork::Create(const Settings& settings) {
    Options options;
    options.url = settings.SocialUrl();
    options.appId = settings.SocialAppId();
    options.sessionFile = Storage::DataDirectory() / kSessionFile;
    return std::make_unique<HttpSocialNetwork>(std::move(options));
}

// The client reads its version from options_, so that member must be initialised first; the
// parameter has been moved from by then. Trailing slashes are cut because Address joins the url
// with paths that begin with one.
HttpSocialNetwork::HttpSocialNetwork(Options options)
    : options_(std::move(options)), web_(std::make_unique<HttpClient>(options_.version)) {
    while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
}

// The sheet's pointer back to this object is cleared before the sheet is destroyed, so it cannot
// reach a network that is going away. The sheet's object may already have gone with its scene,
// hence the check that it is alive.
HttpSocialNetwork::~HttpSocialNetwork() {
    if (sheet_ != nullptr) {
        sheet_->network = nullptr;
        if (Runtime::HasCurrent() && Runtime::Current().IsAlive(sheetObject_)) {
            GameObject::Destroy(sheetObject_);
        }
    }
    sheet_ = nullptr;
}

// The session is loaded before the callback is queued, so the callback can already ask IsLoggedIn.
// A repeated Init keeps the existing sheet, and without a runtime no sheet is built.
void HttpSocialNetwork::Init(InitCallback onInitComplete, HideCallback onHideUnity) {
    onHide_ = std::move(onHideUnity);
    LoadSession();
    if (sheet_ == nullptr && Runtime::HasCurrent()) {
        sheet_ = &SocialLoginSheet::Build(*this);
        sheetObject_ = &sheet_->gameObject();
    }
    onInit_ = std::move(onInitComplete);
    Later([this] {
        // The callback is moved out before it runs, so it may call Init again and set a new one.
        if (InitCallback done = std::move(onInit_)) done();
    });
}

void HttpSocialNetwork::ActivateApp() {}

// Looks only at the token. The expiry time is compared when the session file is loaded, not here.
bool HttpSocialNetwork::IsLoggedIn() const {
    return !session_.accessToken.empty();
}

std::string HttpSocialNetwork::UserId() const {
    return IsLoggedIn() ? session_.userId : std::string();
}

// Session.

std::optional<HttpSocialNetwork::Session> HttpSocialNetwork::ParseSession(const std::string& text) {
    // Parse errors quote the text near the fault, which may be the token: never shown.
    const Json session = Json::parse(text, nullptr, false);
    // Gives null for a missing, empty or non-text value. The pointer leads into the parsed
    // document and is valid only as long as that is.
    const auto textOf = [&session](const char* key) -> const Json* {
        auto found = session.find(key);
        return found != session.end() && found->is_string() && !found->get<std::string>().empty()
                   ? &*found
                   : nullptr;
    };
    if (!session.is_object()) return std::nullopt;
    const Json* token = textOf("access_token");
    const Json* user = textOf("user_id");
    auto expires = session.find("expires_at");
    // Token, user and expiry are all required, and an expiry such as 1.5 or "1700" rejects the
    // whole session. A missing granted list is accepted and read as empty.
    if (token == nullptr || user == nullptr || expires == session.end() ||
        !expires->is_number_integer()) {
        return std::nullopt;
    }
    Session kept;
    kept.accessToken = token->get<std::string>();
    kept.userId = user->get<std::string>();
    kept.expiresAt = expires->get<std::int64_t>();
    kept.granted = Texts(session, "granted");
    return kept;
}

// The keys must match those ParseSession looks for, or a saved session is taken for a damaged one
// at the next launch.
std::string HttpSocialNetwork::SessionJson(const Session& session) {
    return Json{{"user_id", session.userId},
                {"access_token", session.accessToken},
                {"granted", session.granted},
                {"expires_at", session.expiresAt}}
        .dump();
}

void HttpSocialNetwork::LoadSession() {
    const std::filesystem::path& file = options_.sessionFile;
    // No file is the normal state of a player who has not logged in, so nothing is logged.
    if (file.empty() || !Storage::Exists(file)) return;
    std::string problem;
    try {
        if (const auto session = ParseSession(Storage::ReadAllText(file, kMaxSessionBytes))) {
            // A session that ends in this very second already counts as over. Its file is left in
            // place until a new log-in overwrites it or LogOut deletes it.
            if (session->expiresAt <= Now()) return;  // an ended session: log in again
            session_ = *session;
            return;
        }
        problem = "is damaged";
    } catch (const std::exception& failure) {
        problem = std::string("cannot be read: ") + failure.what();
    }
    try {
        // Moving the file away keeps its contents from being overwritten by the next save. If even
        // that fails, the error is logged and start-up goes on without a session.
        keptAside_ = Storage::MoveAside(file);
        Log::Error("social: the session file \"" + file.string() + "\" " + problem +
                   "; it is kept as \"" + keptAside_->string() + "\" and the player is logged out");
    } catch (const std::exception& failure) {
        Log::Error("social: the session file \"" + file.string() + "\" " + problem +
                   " and cannot be kept aside (" + failure.what() + "); the player is logged out");
    }
}

void HttpSocialNetwork::SaveSession() {
    if (options_.sessionFile.empty()) return;
    try {
        Storage::EnsureDataDirectory();
        // The text is built inside the try block as well, since dump throws on invalid UTF-8.
        // After a failure the player stays logged in for this run.
        Storage::AtomicWriteOwnerOnly(options_.sessionFile, SessionJson(session_));
    } catch (const std::exception& failure) {
        Log::Error(std::string("social: the session cannot be kept for the next launch: ") +
                   failure.what());
    }
}

void HttpSocialNetwork::LogOut() {
    // Memory is cleared first, so the player is logged out for this run even if the file cannot be
    // deleted.
    session_ = {};
    if (options_.sessionFile.empty()) return;
    try {
        Storage::Delete(options_.sessionFile);
    } catch (const std::exception& failure) {
        Log::Error(std::string("social: the session file cannot be removed: ") + failure.what());
    }
}

// Log-in.

void HttpSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 LoginCallback done) {
    // Read and publish permissions take the same path; the server sees only the names.
    StartLogin(permissions, std::move(done));
}

void HttpSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                    LoginCallback done) {
    StartLogin(permissions, std::move(done));
}

void HttpSocialNetwork::StartLogin(const std::vector<std::string>& permissions,
                                   LoginCallback done) {
    // One log-in runs at a time. A second request is refused on the next Update and leaves the
    // first one untouched.
    if (login_) {
        Later([done = std::move(done)] {
            LoginResult result;
            result.error = "a log-in is already under way";
            if (done) done(result);
        });
        return;
    }
    // A name may list several, joined by ",".
    std::vector<std::string> names;
    for (const std::string& entry : permissions) {
        std::size_t start = 0;
        while (start <= entry.size()) {
            // Taking the minimum turns "not found" into the end of the text; otherwise end + 1
            // would wrap to 0 and the loop would not stop. "email,,friends" gives "email" for 0 to
            // 5, nothing for 6 to 6 and "friends" for 7 to 14, then start is 15 and the loop ends.
            std::size_t end = std::min(entry.find(',', start), entry.size());
            if (end > start) names.push_back(entry.substr(start, end - start));
            start = end + 1;
        }
    }
    login_ = Login{Merged({}, names), std::move(done), {}, false};
    // Checked after the log-in is recorded, because FailLogin takes the callback from there.
    if (!HttpClient::IsUrlAllowed(options_.url)) {
        const std::string url = options_.url;
        Later([this, url] {
            FailLogin("the social network's address \"" + url + "\" is not http:// or https://");
        });
        return;
    }
    web_->Get(Address("/account"), [this](const HttpResponse& response) { OnAccount(response); },
              kRequestTimeoutSeconds, kMaxGraphBytes);
}

void HttpSocialNetwork::OnAccount(const HttpResponse& response) {
    // The pending log-in needs no check here or in OnToken: while a request is out nothing else
    // ends it, as CancelLogin works only while the prompt is up.
    if (std::optional<std::string> error = AnswerError(response)) return FailLogin(*error);
    Json account = Json::parse(response.body, nullptr, false);
    if (!account.is_object() || !account.contains("id") || !account["id"].is_string() ||
        account["id"].get<std::string>().empty()) {
        return FailLogin("the network's account answer is not readable");
    }
    login_->accountId = account["id"].get<std::string>();
    std::string name = account.contains("name") && account["name"].is_string()
                           ? account["name"].get<std::string>()
                           : std::string();
    // An account without a name is shown by its id, so the prompt has something to display.
    if (name.empty()) name = login_->accountId;
    // The flag and the prompt are set before SetHidden, whose callback runs at once and may
    // already continue or cancel the log-in.
    login_->waitingForPlayer = true;
    prompt_ = Prompt{name, login_->permissions};
    SetHidden(true);
}

void HttpSocialNetwork::ContinueLogin() {
    // The flag accepts one answer per prompt. It is cleared before anything else happens, so a
    // second press does not send a second token request.
    if (!login_ || !login_->waitingForPlayer) return;
    login_->waitingForPlayer = false;
    prompt_.reset();
    SetHidden(false);
    Json request = {{"app_id", options_.appId},
                    {"user_id", login_->accountId},
                    {"permissions", login_->permissions}};
    web_->Post(Address("/oauth/access_token"), request.dump(),
               {{"Content-Type", "application/json"}},
               [this](const HttpResponse& response) { OnToken(response); }, kRequestTimeoutSeconds,
               kMaxGraphBytes);
}

void HttpSocialNetwork::CancelLogin() {
    if (!login_ || !login_->waitingForPlayer) return;
    login_->waitingForPlayer = false;
    prompt_.reset();
    // The game is told it is visible again before the log-in callback runs. Once the token request
    // has been sent, the guard above makes a cancel do nothing.
    SetHidden(false);
    LoginResult result;
    result.cancelled = true;
    FinishLogin(std::move(result));
}

void HttpSocialNetwork::OnToken(const HttpResponse& response) {
    if (std::optional<std::string> error = AnswerError(response)) return FailLogin(*error);
    Json answer = Json::parse(response.body, nullptr, false);
    const bool readable = answer.is_object() && answer.contains("access_token") &&
                          answer["access_token"].is_string() &&
                          !answer["access_token"].get<std::string>().empty() &&
                          answer.contains("user_id") && answer["user_id"].is_string();
    // The token must belong to the account the player was shown in the prompt; an answer for
    // another user fails the log-in.
    if (!readable || answer["user_id"].get<std::string>() != login_->accountId) {
        return FailLogin("the network's token answer is not readable");
    }
    const std::vector<std::string> granted = Texts(answer, "granted");
    // An answer without a whole-number lifetime gets one hour. Others are held between 1 second
    // and ten years (315,360,000 s), so 0 or a negative number becomes 1 and the sum with Now()
    // cannot overflow.
    std::int64_t expiresIn = 3600;
    if (answer.contains("expires_in") && answer["expires_in"].is_number_integer()) {
        expiresIn = std::clamp<std::int64_t>(answer["expires_in"].get<std::int64_t>(), 1,
                                             10LL * 365 * 24 * 3600);
    }
    // The same account keeps what it had; another one starts afresh.
    if (session_.userId != login_->accountId) session_.granted.clear();
    session_.accessToken = answer["access_token"].get<std::string>();
    session_.userId = login_->accountId;
    session_.granted = Merged(std::move(session_.granted), granted);
    session_.expiresAt = Now() + expiresIn;
    SaveSession();
    LoginResult result;
    // The caller gets just what this answer granted, while the session keeps the merged list. The
    // session is already set and saved here, so the callback can use API straight away.
    result.grantedPermissions = granted;
    FinishLogin(std::move(result));
}

void HttpSocialNetwork::FailLogin(std::string error) {
    LoginResult result;
    result.error = std::move(error);
    FinishLogin(std::move(result));
}

// The log-in is cleared before its callback is called, so the callback can start another one
// without being told that one is under way.
void HttpSocialNetwork::FinishLogin(LoginResult result) {
    LoginCallback done = login_ ? std::move(login_->done) : LoginCallback();
    login_.reset();
    prompt_.reset();
    if (done) done(result);
}

void HttpSocialNetwork::SetHidden(bool hidden) {
    // The listener hears only of changes. The new value is stored before the call, so a nested
    // call compares with the current state.
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    if (onHide_) onHide_(hidden);
}

// Graph requests and pictures.

std::string HttpSocialNetwork::Address(const std::string& path) const {
    return options_.url + path;
}

void HttpSocialNetwork::API(const std::string& path, Method method,
                            const std::map<std::string, std::string>& form, GraphCallback done) {
    // Refusals are reported on the next Update, not from inside API. The callback is moved out
    // here, so each check has to return right after using this.
    auto fail = [this, &done](std::string error) {
        Later([done = std::move(done), error = std::move(error)] {
            GraphResult result;
            result.error = error;
            if (done) done(result);
        });
    };
    if (!IsLoggedIn()) return fail("not logged in");
    // Address merely joins the two texts, so without the slash the path would run into the end of
    // the url.
    if (path.empty() || path.front() != '/') return fail("a graph path starts with \"/\"");
    if (!HttpClient::IsUrlAllowed(options_.url)) {
        return fail("the social network's address is not http:// or https://");
    }
    // Takes the callback only after the checks, which still needed it. The raw text is filled in
    // for successful answers alone.
    auto answer = [done = std::move(done)](const HttpResponse& response) {
        GraphResult result;
        result.error = AnswerError(response);
        if (!result.error) result.rawText = response.body;
        if (done) done(result);
    };
    std::map<std::string, std::string> headers{
        {"Authorization", "Bearer " + session_.accessToken}};
    // The form is sent only in the other branch, so a query for a Get must already be part of the
    // path.
    if (method == Method::Get) {
        web_->Get(Address(path), std::move(headers), std::move(answer), kRequestTimeoutSeconds,
                  kMaxGraphBytes);
    } else {
        headers["Content-Type"] = "application/x-www-form-urlencoded";
        web_->Post(Address(path), FormEncode(form), std::move(headers), std::move(answer),
                   kRequestTimeoutSeconds, kMaxGraphBytes);
    }
}

// Needs no session, so pictures load for a logged-out player too, and answers are held to a size
// limit of their own.
void HttpSocialNetwork::DownloadPicture(const std::string& url, DownloadCallback done) {
    // Picture addresses may point anywhere: the token never goes with them.
    web_->Get(
        url,
        [done = std::move(done)](const HttpResponse& response) {
            DownloadResult result;
            result.error = AnswerError(response);
            if (!result.error) result.bytes = response.body;
            if (done) done(result);
        },
        kRequestTimeoutSeconds, kMaxPictureBytes);
}

void HttpSocialNetwork::Later(std::function<void()> call) {
    due_.push_back(std::move(call));
}

void HttpSocialNetwork::Update() {
    // The list is swapped out because a call may queue another one, which would invalidate the
    // loop's iterators. Calls queued meanwhile wait for the next Update.
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& call : due) call();
    web_->Poll();
}

// Counts open requests and calls put off; a log-in that waits for the player's choice is not
// included.
std::size_t HttpSocialNetwork::Pending() const {
    return web_->Pending() + due_.size();
}

// For a sheet that goes before the network: the destructor then leaves it alone, and a later Init
// can build a new one.
void HttpSocialNetwork::ForgetSheet() {
    sheet_ = nullptr;
    sheetObject_ = nullptr;
}

}  // namespace Platform
