#include "tools/bake/pictures/contact_sheet.h"

#include "platform/model/model_file.h"
#include "tools/bake/pictures/studio.h"

namespace Bake {
namespace {

constexpr Vec2 kGameView{50, 45};
constexpr Vec2 kGameSun{55, -20};
constexpr Color kPaper = Color::Hex(0xB8B2A6);

/// What comes before and after the first `separator`.
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == std::string::npos ? "" : text.substr(place + 1)};
}

/// A model with no clips of its own takes those of its folder.
void Pose(SceneObject& object, const std::string& model, const std::string& pose) {
    const auto [name, phase] = Cut(pose, '@');
    const bool hasClips = !FromJson<Asset<ModelFile>>(model)->Clips.empty();
    const std::string file = hasClips ? model : Path(model).replace_filename("clips").string();
    const Asset<AnimationClip> clip = LoadAsset<AnimationClip>(file + "#" + name);
    if (!clip) throw Error("{} cannot be posed", model);
    Strike(object, *clip, phase.empty() ? 0 : std::stof(phase) * clip->Length);
}

std::vector<std::string> Expand(const std::vector<std::string>& subjects) {
    std::vector<std::string> expanded;
    for (const std::string& subject : subjects) {
        std::vector<std::string> models = Engine::Current().Resources().List("models/" + subject, ".glb");
        if (models.empty()) models.push_back("models/" + subject);
        std::ranges::copy_if(models, std::back_inserter(expanded),
                             [](const std::string& model) { return !model.ends_with("/clips"); });
    }
    return expanded;
}

}  // namespace

Image ContactSheet(const Path& bakedFolder, const std::vector<std::string>& subjects, int cell) {
    Studio studio(bakedFolder, kGameSun);
    const std::vector<std::string> shots = Expand(subjects);
    const int count = int(shots.size()), columns = std::max(int(std::ceil(std::sqrt(count * 1.4f))), 1);
    const int rows = (count + columns - 1) / columns;
    Image sheet(Int2(columns, rows) * cell, ToPixel(kPaper));
    for (int i = 0; i < count; ++i) {
        const auto [model, pose] = Cut(shots[i], '#');
        SceneObject& object = studio.Place(model);
        if (!pose.empty()) Pose(object, model, pose);
        // The frame is fitted to a body at rest, so a pose needs more room.
        const Image picture = studio.Shoot(cell, kGameView, pose.empty() ? 0.04f : 0.1f, kPaper);
        sheet.Paste(picture, Int2(i % columns, rows - 1 - i / columns) * cell);
    }
    return sheet;
}

}  // namespace Bake
