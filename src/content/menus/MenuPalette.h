#pragma once

#include "platform/render/Color.h"

namespace Content::Menus {

// The colours of every menu screen: warm sandstone and sun tones, a deep brown for text
// on light panels, a cream for text on dark plates, and a teal that sets secondary
// buttons apart from the sun-coloured main ones.
class MenuPalette {
public:
    using Color = Platform::Color;

    // Sky of the menu backdrop, from the top down to the horizon.
    static constexpr Color SkyTop = Color::Hex(0xc4513a);
    static constexpr Color SkyMiddle = Color::Hex(0xef8a4a);
    static constexpr Color SkyHorizon = Color::Hex(0xffd58c);
    // The sun and its glow.
    static constexpr Color Sun = Color::Hex(0xffe17a);
    static constexpr Color SunCore = Color::Hex(0xfff3c4);
    static constexpr Color SunGlow = Color::Hex(0xfff0b0);
    // Dunes and stone, far to near.
    static constexpr Color DuneFar = Color::Hex(0xe9ac66);
    static constexpr Color DuneMiddle = Color::Hex(0xd08c4c);
    static constexpr Color DuneNear = Color::Hex(0xae6a37);
    static constexpr Color Stone = Color::Hex(0xb9743f);
    static constexpr Color StoneShade = Color::Hex(0x94562c);

    // Panels: a light sand face, a darker rim, a header band.
    static constexpr Color PanelFace = Color::Hex(0xfcefd4);
    static constexpr Color PanelFaceLow = Color::Hex(0xf3dcae);
    static constexpr Color PanelRim = Color::Hex(0x8a4f2a);
    static constexpr Color PanelHeader = Color::Hex(0xd98a3d);
    static constexpr Color PanelHeaderLow = Color::Hex(0xbf6d2c);
    static constexpr Color RowStripe = Color::Hex(0xefd3a0);
    // Dark translucent plates of the in-run display.
    static constexpr Color Plate = Color::Hex(0x3a1e0e, 0.62f);
    // Screen dimmers behind popups and the pause panel.
    static constexpr Color Dim = Color::Hex(0x1e0f06, 0.55f);
    static constexpr Color DimLight = Color::Hex(0x1e0f06, 0.35f);
    static constexpr Color Shadow = Color::Hex(0x2a1408, 0.35f);

    // Main buttons: sun yellow to orange, an ember lip.
    static constexpr Color SunButtonTop = Color::Hex(0xffd75e);
    static constexpr Color SunButtonLow = Color::Hex(0xf7962f);
    static constexpr Color SunButtonLip = Color::Hex(0xb4521f);
    // Secondary buttons: teal.
    static constexpr Color TealButtonTop = Color::Hex(0x4aa39b);
    static constexpr Color TealButtonLow = Color::Hex(0x2c7470);
    static constexpr Color TealButtonLip = Color::Hex(0x1b4744);
    // Warning buttons: ember red.
    static constexpr Color RedButtonTop = Color::Hex(0xea6a45);
    static constexpr Color RedButtonLow = Color::Hex(0xc2402a);
    static constexpr Color RedButtonLip = Color::Hex(0x7a2416);
    static constexpr Color Highlight = Color::Hex(0xffffff, 0.35f);

    // Texts.
    static constexpr Color TextDark = Color::Hex(0x4a2511);
    static constexpr Color TextMuted = Color::Hex(0x8a5a36);
    static constexpr Color TextLight = Color::Hex(0xfff6e0);
    static constexpr Color TextLightMuted = Color::Hex(0xf6dcb4);
    static constexpr Color TitleShadow = Color::Hex(0x5a2410, 0.85f);
    static constexpr Color Accent = Color::Hex(0xffc93c);

    // Icons.
    static constexpr Color IconDark = Color::Hex(0x4a2511);
    static constexpr Color IconLight = Color::Hex(0xfff6e0);
    static constexpr Color Slash = Color::Hex(0xc2302a);
    // Sunstones (gems): amber with lighter facets.
    static constexpr Color GemBody = Color::Hex(0xff9f1c);
    static constexpr Color GemFacet = Color::Hex(0xffc857);
    static constexpr Color GemShade = Color::Hex(0xd9640f);
    static constexpr Color GemShine = Color::Hex(0xfff4c8);
    // The best-score cup.
    static constexpr Color Trophy = Color::Hex(0xffc93c);
    static constexpr Color TrophyShade = Color::Hex(0xd99a1e);
};

}  // namespace Content::Menus
