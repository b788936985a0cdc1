/*
 * Builds the log-in sheet once and then shows or hides it by watching the network's prompt every
 * frame. Build makes the canvas, the panel and the buttons and keeps pointers to the parts that
 * change. Update fills in the texts and opens the sheet when a prompt appears, and closes it when
 * the prompt is gone. The buttons and the Escape key only tell the network the player's answer;
 * they never hide the sheet themselves.
 */
#include "platform/services/SocialLoginSheet.h"

#include <map>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HttpSocialNetwork.h"
#include "platform/services/ServiceWidgets.h"

namespace Platform {

namespace {

using W = ServiceWidgets;

const Color kShade{0.02f, 0.03f, 0.08f, 0.75f};
const Color kPanel{0.97f, 0.97f, 0.99f, 1};
const Color kHeader{0.16f, 0.32f, 0.62f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kTextDark{0.12f, 0.13f, 0.18f, 1};
const Color kTextSoft{0.35f, 0.37f, 0.45f, 1};
const Color kContinue{0.16f, 0.32f, 0.62f, 1};
const Color kCancel{0.82f, 0.84f, 0.88f, 1};

void SheetButton(SocialLoginSheet& screen, GameObject& panel, const char* name,
                 const std::string& label, float x, Color face, Color text, bool continues) {
    // Placed from the middle of the panel's bottom edge: with x = -145 and a width of 250 the
    // button spans -270 to -20, and with x = 145 it spans 20 to 270, which leaves a gap of 40
    // between the two.
    GameObject& button = W::Node(name, panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 28}, {250, 64});
    Image& image = W::AddImage(button, face, true);
    // The network is read from the screen at each click instead of being captured, so a click
    // after it was cleared does nothing.
    W::AddButton(button, image).onClick().Add([&screen, continues] {
        if (screen.network == nullptr) return;
        if (continues) {
            screen.network->ContinueLogin();
        } else {
            screen.network->CancelLogin();
        }
    });
    W::AddText(W::Fill(std::string(name) + "Text", button), label, 28, text,
               TextAnchor::MiddleCenter, true);
}

}  // namespace

SocialLoginSheet& SocialLoginSheet::Build(HttpSocialNetwork& network) {
    GameObject* root = GameObject::Create(kName);
    RectTransform::Of(*root);
    root->AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    Runtime::Current().DontDestroyOnLoad(root);
    // The root stays inactive until the tree is complete, because Update uses sheet, account and
    // asked without a null check.
    root->SetActive(false);
    auto& screen = root->AddComponent<SocialLoginSheet>();
    // A plain pointer, not ownership: the network must live until OnDestroy has run, or be cleared
    // here before it goes.
    screen.network = &network;

    GameObject& sheet = W::Fill("SocialLoginSheet", *root);
    W::AddImage(sheet, kShade, true);
    GameObject& panel =
        W::Node("SocialLoginPanel", sheet, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 380});
    W::AddImage(panel, kPanel, true);
    GameObject& header = W::Node("SocialLoginHeader", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 70});
    W::AddImage(header, kHeader, false);
    W::AddText(W::Fill("SocialLoginTitle", header), "Log in", 34, kWhite, TextAnchor::MiddleCenter,
               true);
    // The rows hang from the panel's top edge. This one is 640 - 40 = 600 wide and runs from 96 to
    // 152 below the top; the permissions end at 264, and the buttons begin at 380 - 28 - 64 = 288.
    GameObject& account =
        W::Node("SocialLoginAccount", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -96}, {-40, 56});
    screen.account = &W::AddText(account, "", 34, kTextDark, TextAnchor::MiddleCenter, true);
    GameObject& askedTitle =
        W::Node("SocialLoginAskedTitle", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -168}, {-40, 34});
    W::AddText(askedTitle, "This game asks for:", 24, kTextSoft, TextAnchor::MiddleCenter, false);
    GameObject& asked =
        W::Node("SocialLoginPermissions", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -204}, {-40, 60});
    screen.asked = &W::AddText(asked, "", 24, kTextDark, TextAnchor::UpperCenter, false);
    // AddText turns wrapping off, but a list of permissions can be longer than one line.
    screen.asked->SetWrap(true);
    SheetButton(screen, panel, CANCEL_BUTTON, "Cancel", -145, kCancel, kTextDark, false);
    SheetButton(screen, panel, CONTINUE_BUTTON, "Continue", 145, kContinue, kWhite, true);
    screen.sheet = &sheet;

    // Only the sheet is hidden. The component sits on the root, which has to be active for Update
    // to notice the next prompt.
    sheet.SetActive(false);
    root->SetActive(true);
    return screen;
}

std::string SocialLoginSheet::ContinueText(const std::string& accountName) {
    return "Continue as " + accountName;
}

// For example, "email" followed by an unlisted "x" gives "your email address, x"; an empty list
// gives an empty text.
std::string SocialLoginSheet::PermissionsText(const std::vector<std::string>& permissions) {
    static const std::map<std::string, std::string> described{
        {"public_profile", "your public profile"},
        {"email", "your email address"},
        {"user_friends", "your friends list"},
        {"publish_actions", "posting your scores"},
    };
    std::string text;
    for (const std::string& name : permissions) {
        if (!text.empty()) text += ", ";
        auto found = described.find(name);
        text += found != described.end() ? found->second : name;
    }
    return text;
}

void SocialLoginSheet::Update() {
    const bool open = network != nullptr && network->prompt().has_value();
    // Escape counts only once the sheet is shown, so a press in the frame that first finds the
    // prompt does not cancel it. Hiding is left to a later Update that finds no prompt.
    if (open && sheet->activeSelf() && Input::Current().GetKeyDown(Key::Escape)) {
        network->CancelLogin();
        return;
    }
    // The texts are set only on the step from hidden to shown, not in each frame.
    if (open && !sheet->activeSelf()) {
        account->SetText(ContinueText(network->prompt()->accountName));
        asked->SetText(PermissionsText(network->prompt()->permissions));
        sheet->SetActive(true);
    } else if (!open && sheet->activeSelf()) {
        sheet->SetActive(false);
    }
}

void SocialLoginSheet::OnDestroy() {
    // The network is told while the pointer is still set; clearing it afterwards makes the null
    // checks elsewhere in the class apply.
    if (network != nullptr) network->ForgetSheet();
    network = nullptr;
}

}  // namespace Platform
