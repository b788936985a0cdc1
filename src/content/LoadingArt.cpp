/*
 * Builds the loading screen's sprites and title from one JSON text. The shapes are taken raw and
 * parsed by Shape::FromJson, while the reader tracks which members were used. The parsed root
 * stays in a local because the reader only points to it.
 */
#include "content/LoadingArt.h"

#include <nlohmann/json.hpp>

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"

namespace Content {

LoadingArt LoadingArt::Load(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    LoadingArt art;
    const nlohmann::json& frames = reader.Raw("frames");
    const std::string framesAt = reader.PathOf("frames");
    Platform::RenderJson::RequireArray(frames, framesAt);
    if (frames.empty()) Platform::RenderJson::Fail(framesAt, "needs at least one frame");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Sprites are named by position, "loading0", "loading1" and so on, in file order.
        art.frames.push_back(Platform::Sprite::FromShape(
            Platform::Shape::FromJson(frames[i], Platform::RenderJson::Path(framesAt, i)),
            "loading" + std::to_string(i)));
    }
    art.background = Platform::Sprite::FromShape(
        Platform::Shape::FromJson(reader.Raw("background"), reader.PathOf("background")),
        "loading background");
    art.title = reader.String("title");
    // Comes after the last read, or members not yet taken would be reported as unknown.
    reader.Finish();
    return art;
}

LoadingArt LoadingArt::LoadAsset() {
    return Load(AssetText::Read(ASSET), AssetText::FileName(ASSET));
}

}  // namespace Content
