/*
 * Treats `chunks` as a ring that turns under `target`: `index` marks the centre slot, `itemIndex`
 * the list item shown there, and the two move together by one per recycle. Awake derives the
 * spacing and the counts on either side, Start fills the slots, and each Update then recycles at
 * most one. Items reach the slots through SetItem, which raises OnChunkMoved for the listener that
 * fills in the content.
 */
#include "ui/UIScroller.h"

#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "utils/MathsUtils.h"
#include "utils/UIUtils.h"

namespace Zelkor::UI {

using Utils::MathsUtils;

void UIScroller::Awake() {
    const int n = ChunkCount();
    // With 5 chunks and index 2 there are two on either side; with index 0 all four others lie
    // ahead.
    indexFromCenterToFront = n - 1 - index;
    indexFromCenterToBack = index;
    if (chunkSize == 0) {
        if (n < 2) {
            throw Platform::InvalidOperationException(
                "The scroller \"" + gameObject().name() +
                "\" needs two chunks to measure the chunk size, or a chunk size");
        }
        chunkSize = std::fabs(chunks[1]->anchoredPosition().x - chunks[0]->anchoredPosition().x);
    }
    // Needs the final chunkSize: a spacing of 200 gives a trigger of 100.
    if (offsetTrigger == 0) offsetTrigger = chunkSize / 2;
    backToFrontDistance = chunkSize * static_cast<float>(n);
}

void UIScroller::Start() {
    RedrawChunks();
}

void UIScroller::Update() {
    MoveIfNeeded();
}

void UIScroller::UpdateNow() {
    // Each pass shifts the centre by one item, so a long jump of the reference is caught up within
    // this call instead of over several frames.
    while (MoveIfNeeded()) {
    }
}

bool UIScroller::MoveIfNeeded() {
    const int n = ChunkCount();
    if (n == 0 || target == nullptr) return false;
    Platform::RectTransform& centre = *chunks[static_cast<std::size_t>(MathsUtils::Mod(index, n))];
    const float d =
        target->anchoredPosition().x - Utils::UIUtils::GetParentAnchoredPosition(centre).x;

    // The item check stops the ring at the last item, however far the reference goes on.
    if (d > offsetTrigger && itemIndex < itemsCount - 1) {
        // The reference passed the centre towards later items: the back chunk goes to the front.
        Platform::RectTransform& chunk =
            *chunks[static_cast<std::size_t>(MathsUtils::Mod(index - indexFromCenterToBack, n))];
        // Jumping by the whole ring length lands one spacing beyond the front chunk: with 5 chunks
        // 200 apart, x = -400 becomes 600, next to the one at 400.
        if (setPosition) MathsUtils::SetX(chunk, chunk.anchoredPosition().x + backToFrontDistance);
        const int oldItemIndex = itemIndex;
        itemIndex += 1;
        index = (index + 1) % n;
        // The indices are already updated here, so an OnChunkMoved handler sees the new centre.
        // With item 10 at the centre and two chunks ahead, the recycled chunk goes from item 8 to
        // 13.
        SetItem(chunk, oldItemIndex + 1 + indexFromCenterToFront);
        return true;
    }
    if (d < -offsetTrigger && itemIndex > 0) {
        // Towards earlier items: the front chunk goes to the back.
        Platform::RectTransform& chunk =
            *chunks[static_cast<std::size_t>(MathsUtils::Mod(indexFromCenterToFront + index, n))];
        if (setPosition) MathsUtils::SetX(chunk, chunk.anchoredPosition().x - backToFrontDistance);
        const int oldItemIndex = itemIndex;
        index = MathsUtils::Mod(index - 1, n);
        itemIndex -= 1;
        // The mirror case: with item 10 at the centre and two chunks behind, the front chunk goes
        // from item 12 to 7.
        SetItem(chunk, oldItemIndex - indexFromCenterToBack - 1);
        return true;
    }
    return false;
}

void UIScroller::SetItem(Platform::RectTransform& chunk, int item) {
    if (item < 0 || item >= itemsCount) {
        chunk.gameObject().SetActive(false);
        return;
    }
    chunk.gameObject().SetActive(true);
    OnChunkMoved.Raise(&chunk, item);
}

void UIScroller::RedrawChunks() {
    const int n = ChunkCount();
    const int first = index - indexFromCenterToBack;
    for (int i = first; i < first + n; ++i) {
        // Positions stay untouched; only items are assigned. With index 3, two chunks behind and
        // itemIndex 11, i runs from 1 to 5 and gives items 9 to 13, the last to chunk 5 mod 5 = 0.
        SetItem(*chunks[static_cast<std::size_t>(MathsUtils::Mod(i, n))], i + itemIndex - index);
    }
}

void UIScroller::LimitUsedChunks(int count) {
    itemsCount = count;
    if (count < ChunkCount()) {
        // Relies on values Awake sets, and Awake would overwrite these results if it ran later.
        indexFromCenterToFront = count - 1 - indexFromCenterToBack;
        backToFrontDistance = chunkSize * static_cast<float>(count);
    }
}

}  // namespace Zelkor::UI
