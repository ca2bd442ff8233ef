/*
 * Renders baked models into one picture laid out as a grid. Subjects are first expanded into
 * shots, one per cell; a shot is then split into its models, which are placed, posed if asked and
 * photographed together. Separators are cut in a fixed order: '+' between models, '#' before a
 * clip and '@' before its phase.
 */
#include "tools/bake/pictures/contact_sheet.h"

#include "platform/model/model_file.h"
#include "tools/bake/pictures/studio.h"

namespace Bake {
namespace {

constexpr Vec2 kGameView{50, 45};
constexpr Vec2 kGameSun{55, -20};
constexpr Color kPaper = Color::Hex(0xB8B2A6);
constexpr float kRowPitch = 0.55f;  ///< Metres between models shown side by side.

/// What comes before and after the first `separator`.
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
    const std::size_t place = text.find(separator);
    // Without a separator the first part is the whole text. The check is needed because npos + 1
    // wraps to 0 and would return the text twice.
    return {text.substr(0, place), place == std::string::npos ? "" : text.substr(place + 1)};
}

/// A model with no clips of its own takes those of its folder.
void Pose(SceneObject& object, const std::string& model, const std::string& pose) {
    const auto [name, phase] = Cut(pose, '@');
    const bool hasClips = !FromJson<Asset<ModelFile>>(model)->Clips.empty();
    // For "models/people/cook" the shared file is "models/people/clips", so the clip becomes
    // "models/people/clips#Stir".
    const std::string file = hasClips ? model : Path(model).replace_filename("clips").string();
    const Asset<AnimationClip> clip = LoadAsset<AnimationClip>(file + "#" + name);
    if (!clip) throw Error("{} cannot be posed", model);
    // The phase is a fraction of the clip: 0.25 of a 2 s clip strikes the pose at 0.5 s. Text that
    // is not a number makes stof throw.
    Strike(object, *clip, phase.empty() ? 0 : std::stof(phase) * clip->Length);
}

std::vector<std::string> Expand(const std::vector<std::string>& subjects) {
    std::vector<std::string> expanded;
    for (const std::string& subject : subjects) {
        if (subject.find('+') != std::string::npos) {
            std::string row = "models/" + subject;
            // The search resumes inside the inserted prefix, which holds no '+', so the loop ends.
            // Folders are not expanded in a joined subject.
            for (std::size_t at = row.find('+'); at != std::string::npos; at = row.find('+', at + 1))
                row.insert(at + 1, "models/");
            expanded.push_back(row);
            continue;
        }
        std::vector<std::string> models = Engine::Current().Resources().List("models/" + subject, ".glb");
        // An empty listing means the subject is taken as a single model, with its pose if it has
        // one.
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
    // Ten shots give ceil(sqrt(14)) = 4 columns and 3 rows. The minimum of 1 avoids dividing by
    // zero when there are no shots.
    const int count = int(shots.size()), columns = std::max(int(std::ceil(std::sqrt(count * 1.4f))), 1);
    const int rows = (count + columns - 1) / columns;
    Image sheet(Int2(columns, rows) * cell, ToPixel(kPaper));
    for (int i = 0; i < count; ++i) {
        // Models joined by '+' stand in a row in one picture, so that their sizes can be compared.
        std::vector<std::string> row;
        for (std::string rest = shots[i]; !rest.empty();) {
            auto [first, next] = Cut(rest, '+');
            row.push_back(std::move(first));
            rest = std::move(next);
        }
        bool posed = false;
        for (std::size_t j = 0; j < row.size(); ++j) {
            const auto [model, itsPose] = Cut(row[j], '#');
            // The row is centred: two models stand at -0.275 and 0.275. The casts come first
            // because the sizes are unsigned and would wrap below zero.
            const float x = (float(j) - float(row.size() - 1) / 2) * kRowPitch;
            SceneObject& object = studio.Place(model, {x, 0, 0});
            if (!itsPose.empty()) Pose(object, model, itsPose);
            posed |= !itsPose.empty();
        }
        // The frame is fitted to a body at rest, so a pose needs more room.
        const Image picture = studio.Shoot(cell, kGameView, posed ? 0.1f : 0.04f, kPaper);
        // Rows are counted from the bottom, so the first shots go to row rows - 1, at the top.
        sheet.Paste(picture, Int2(i % columns, rows - 1 - i / columns) * cell);
    }
    return sheet;
}

}  // namespace Bake
