/*
 * Builds the canvas for house ads once, then redraws it each frame from what the network reports.
 * Build makes the widget tree, wires the three buttons straight to the network and leaves the
 * banner and the cover switched off. Update lets the network take its step first, then copies its
 * state into the widgets. The two creative pointers and the playing flag remember what was drawn
 * last, so an unchanged ad does not have its picture and title set again or its jingle restarted.
 */
#include "platform/services/HouseAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSynth.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HouseAdNetwork.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

using W = ServiceWidgets;

const Color kShade{0.02f, 0.03f, 0.06f, 0.94f};
const Color kBand{0, 0, 0, 0.6f};
const Color kMark{1.0f, 0.8f, 0.18f, 1};
const Color kMarkText{0.15f, 0.1f, 0.02f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPlay{0.25f, 0.75f, 0.35f, 1};
const Color kBannerBack{0.07f, 0.09f, 0.16f, 0.97f};

// The yellow "Ad" mark every ad carries.
void Mark(GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size, int fontSize) {
    // The anchor also serves as the pivot, so the position is measured from a corner of the parent
    // to the same corner of the mark: {0, 1} with {18, -18} sits 18 units in from the top left.
    GameObject& mark = W::Node("AdMark", parent, anchor, anchor, anchor, position, size);
    W::AddImage(mark, kMark, false);
    W::AddText(W::Fill("AdMarkText", mark), "Ad", fontSize, kMarkText, TextAnchor::MiddleCenter, true);
}

}  // namespace

// The button handlers keep a reference to the network rather than reading the screen's pointer, so
// the network must outlive the buttons.
HouseAdScreen& HouseAdScreen::Build(HouseAdNetwork& network) {
    GameObject* root = GameObject::Create(kName);
    RectTransform::Of(*root);
    root->AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    Runtime::Current().DontDestroyOnLoad(root);
    // The root stays inactive until the tree is complete. Update checks only the network for null,
    // so the widget fields must be set before it runs.
    root->SetActive(false);
    auto& screen = root->AddComponent<HouseAdScreen>();
    screen.network = &network;

    // The banner first, so the full-screen ad draws over it.
    GameObject& banner = W::Node(BANNER, *root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60});
    Image& bannerFace = W::AddImage(banner, kBannerBack, true);
    W::AddButton(banner, bannerFace).onClick().Add([&network] { network.ClickBanner(); });
    // The width starts at 0 because ShowBanner derives it from the strip's height. The -8 makes
    // the picture 8 units shorter than the strip, 52 in a strip of 60.
    GameObject& thumb = W::Node("AdBannerPicture", banner, {0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {0, -8});
    screen.bannerPicture = &W::AddImage(thumb, kWhite, false);
    GameObject& bannerTitle = W::Node("AdBannerTitle", banner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    screen.bannerTitle = &W::AddText(bannerTitle, "", 22, kWhite, TextAnchor::MiddleCenter, true);
    GameObject& bannerPlay =
        W::Node("AdBannerPlay", banner, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {110, 36});
    W::AddImage(bannerPlay, kPlay, false);
    W::AddText(W::Fill("AdBannerPlayText", bannerPlay), "Play", 22, kWhite, TextAnchor::MiddleCenter, true);
    Mark(banner, {0, 1}, {4, -4}, {34, 20}, 14);
    screen.banner = &banner;

    // The full-screen ad.
    GameObject& cover = W::Fill(COVER, *root);
    screen.cover = &cover;
    W::AddImage(cover, kShade, true);
    GameObject& card = W::Fill(CARD, cover);
    Image& picture = W::AddImage(card, kWhite, true);
    W::AddButton(card, picture).onClick().Add([&network] { network.ClickAd(); });
    screen.card = &RectTransform::Of(card);
    screen.picture = &picture;

    GameObject& band = W::Node("AdTitleBand", cover, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 96});
    W::AddImage(band, kBand, false);
    // The title starts 40 units from the left and is 260 narrower than the band, so it ends 220
    // before the right edge. The play plate takes 28 + 190 = 218 there, which leaves a gap of 2.
    GameObject& titleNode = W::Node("AdTitle", band, {0, 0}, {1, 1}, {0, 0.5f}, {40, 0}, {-260, 0});
    screen.title = &W::AddText(titleNode, "", 28, kWhite, TextAnchor::MiddleLeft, true);
    GameObject& play = W::Node("AdPlayNow", band, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-28, 0}, {190, 58});
    W::AddImage(play, kPlay, false);
    W::AddText(W::Fill("AdPlayNowText", play), "Play now", 28, kWhite, TextAnchor::MiddleCenter, true);

    GameObject& bar = W::Node("AdProgress", cover, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 10});
    screen.progress = &W::AddImage(bar, kMark, false);
    screen.progress->SetType(Image::Type::Filled);
    screen.progress->SetFillMethod(Image::FillMethod::Horizontal);

    Mark(cover, {0, 1}, {18, -18}, {64, 36}, 24);
    GameObject& countdown =
        W::Node("AdCountdown", cover, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -18}, {520, 44});
    W::AddImage(countdown, kBand, false);
    screen.countdownPlate = &countdown;
    screen.countdown =
        &W::AddText(W::Fill("AdCountdownText", countdown), "", 26, kWhite, TextAnchor::MiddleCenter, true);

    // Added after the card, so it lies over the picture and a click on it closes the ad instead of
    // opening the creative's page.
    GameObject& close = W::Node(CLOSE_BUTTON, cover, {1, 1}, {1, 1}, {1, 1}, {-18, -18}, {60, 60});
    Image& closeFace = W::AddImage(close, Color{0, 0, 0, 0.7f}, true);
    W::AddButton(close, closeFace).onClick().Add([&network] { network.Close(); });
    W::AddText(W::Fill("AdCloseText", close), "X", 34, kWhite, TextAnchor::MiddleCenter, true);
    screen.closeButton = &close;

    screen.jingle = &root->AddComponent<AudioPlayer>();
    screen.jingle->SetLoop(true);
    screen.jingle->SetClip(Jingle());

    banner.SetActive(false);
    cover.SetActive(false);
    root->SetActive(true);
    return screen;
}

// The clip is synthesized on the first call and shared by later ones.
std::shared_ptr<const AudioClip> HouseAdScreen::Jingle() {
    static const std::shared_ptr<const AudioClip> clip = [] {
        SynthDescription jingle;
        jingle.name = "house_ad_jingle";
        jingle.tempo = 150;
        jingle.length = 8;
        jingle.loop = true;
        jingle.volume = 0.35f;
        SynthLayer lead;
        lead.waveform = SynthLayer::Waveform::Square;
        lead.duty = 0.25f;
        lead.volume = 0.5f;
        lead.lowPass = 3000;
        lead.envelope = {0.005f, 0.12f, 0.45f, 0.08f};
        // The note lengths add up to 8, as do those of the bass and the length above, so both
        // voices come round together when the clip loops. A changed note must keep that sum.
        lead.sequence = "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:0.5 G5:0.5 E5:1 "
                        "F5:0.5 A5:0.5 C6:0.5 A5:0.5 G5:1 R:1";
        SynthLayer bass;
        bass.waveform = SynthLayer::Waveform::Triangle;
        bass.volume = 0.6f;
        bass.envelope = {0.01f, 0.2f, 0.6f, 0.1f};
        bass.sequence = "C3:2 G2:2 F2:2 G2:2";
        jingle.layers = {lead, bass};
        return AudioSynth::Build(jingle);
    }();
    return clip;
}

void HouseAdScreen::Update() {
    if (network == nullptr) return;
    // The back key leaves a full-screen ad as its close button does, once that shows.
    if (network->showing() != HouseAdNetwork::Showing::Nothing &&
        Input::Current().GetKeyDown(Key::Escape)) {
        network->Close();
    }
    // Unscaled time keeps the ad's clock running while the game's own time is slowed or stopped.
    network->Step(Time::unscaledDeltaTime());
    if (network == nullptr) return;  // a listener let the network go
    ShowFullScreen();
    ShowBanner();
}

void HouseAdScreen::ShowFullScreen() {
    const HouseAdCreatives::Creative* creative = network->shownCreative();
    const bool video = network->showing() == HouseAdNetwork::Showing::RewardedVideo;
    // No creative means no full-screen ad. Forgetting the pointer while hiding makes the next ad
    // count as new, even when it has the same creative, so its jingle starts again.
    if (creative == nullptr) {
        if (cover->activeSelf()) cover->SetActive(false);
        if (playing_) jingle->Stop();
        playing_ = false;
        shownCreative_ = nullptr;
        return;
    }
    // The second test also refills the cover when it was switched off while the creative stayed
    // the same.
    if (shownCreative_ != creative || !cover->activeSelf()) {
        shownCreative_ = creative;
        picture->SetPicture(creative->picture);
        title->SetText(creative->title);
        cover->SetActive(true);
        if (video) {
            jingle->Play();
            playing_ = true;
        }
    }
    const double seconds = network->shownSeconds();
    const double length = network->options().videoSeconds;
    closeButton->SetActive(network->closeAllowed());
    countdownPlate->SetActive(video);
    progress->gameObject().SetActive(video);
    if (video) {
        // Rounding up keeps the text from reaching 0 before the reward is due: with 2.7 s left it
        // reads "Reward in 3 s", and "1 s" stays until nothing is left.
        const double left = std::max(0.0, length - seconds);
        countdown->SetText(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                    : "Reward earned!");
        // A video of length 0 counts as finished, which also avoids dividing by zero.
        progress->SetFillAmount(length > 0 ? static_cast<float>(std::min(1.0, seconds / length)) : 1);
        // The cover stays up after the reward until the network ends the ad, so the flag keeps
        // Stop from being called on each of those frames.
        if (left <= 0 && playing_) {
            jingle->Stop();
            playing_ = false;
        }
        // The clip: the picture drifts and slowly zooms in, as a filmed scene would.
        const float t = static_cast<float>(length > 0 ? std::min(1.0, seconds / length) : 1);
        const Vector2 size = gameObject().GetComponent<Canvas>()->size();
        // The margin on each side grows from 2% to 14% of the canvas, and the drift swings by up
        // to 3% of its width. With a width of 1000, 15 s into a 30 s video, the margin is 80 and
        // the drift about -16, so the horizontal offsets are -96 and 64.
        const float zoom = 0.02f + 0.12f * t;
        const float drift = std::sin(static_cast<float>(seconds) * 0.8f) * size.x * 0.03f;
        card->SetOffsetMin({-size.x * zoom + drift, -size.y * zoom});
        card->SetOffsetMax({size.x * zoom + drift, size.y * zoom});
    } else {
        // An earlier video may have left the card enlarged and shifted, so a still ad puts it
        // back.
        card->SetOffsetMin({0, 0});
        card->SetOffsetMax({0, 0});
    }
}

void HouseAdScreen::ShowBanner() {
    const HouseAdCreatives::Creative* creative = network->bannerCreative();
    const bool show = network->bannerShown() && creative != nullptr;
    if (show != banner->activeSelf()) banner->SetActive(show);
    if (!show) return;
    const float scale = gameObject().GetComponent<Canvas>()->scaleFactor();
    // The network's height is turned into canvas units: 120 at a scale factor of 2 gives 60. A
    // scale of 0 or less is treated as 1.
    const float height = static_cast<float>(network->bannerHeight()) / (scale > 0 ? scale : 1);
    RectTransform& strip = RectTransform::Of(*banner);
    if (strip.sizeDelta().y != height) strip.SetSizeDelta({0, height});
    RectTransform& thumb = bannerPicture->rectTransform();
    // Keeps the thumbnail at 16:9 for its drawn height: a strip of 60 gives 52 high and about 92
    // wide.
    thumb.SetSizeDelta({(height - 8) * 16.0f / 9.0f, -8});
    // This pointer is kept while the banner is hidden, so the same creative can come back without
    // being set again.
    if (bannerCreative_ != creative) {
        bannerCreative_ = creative;
        bannerPicture->SetPicture(creative->picture);
        bannerTitle->SetText(creative->title);
    }
}

// Cuts the link from both ends unless it is already cut; with the pointer null, a later Update
// returns at once.
void HouseAdScreen::OnDestroy() {
    if (network != nullptr) network->ForgetScreen();
    network = nullptr;
}

}  // namespace Platform
