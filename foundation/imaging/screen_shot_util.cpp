#include "foundation/imaging/screen_shot_util.h"

#include "foundation/imaging/texture_scale_util.h"
#include "platform/render/renderer.h"

namespace Tallowick {
namespace {

/// Pictures smaller than this are smoothed by a bilinear pass onto their own size.
constexpr int kSmoothedBelow = 1024;

}  // namespace

void ScreenShotUtil::SaveScene(const std::string& folder, std::string fileName, Ref<Camera> camera, int outputSize) {
    if (folder.empty()) {
        Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string place = folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
    if (fileName.empty()) {
        Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
        return;
    }
    if (fileName.find(".png") == std::string::npos) fileName += ".png";
    if (!camera) {
        Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
        return;
    }
    if (!Renderer::Current()) {
        Log::Error("[ScreenShotUtil.SaveScene] 그릴 렌더러가 없어 화면을 저장하지 못했습니다.");
        return;
    }

    // A camera that draws into a texture of its own is read as it stands, and keeps its texture.
    const Asset<RenderTexture> ownTarget = camera->TargetTexture;
    Asset<RenderTexture> target = ownTarget;
    if (!target) {
        target = std::make_shared<RenderTexture>(Int2(outputSize));
        camera->TargetTexture = target;
        Renderer::Current()->Draw(*camera);
    }
    // The square from the bottom left corner of what was drawn.
    Image square{Int2(outputSize)};
    square.Paste(Renderer::Current()->Read(*target), Int2(0));
    camera->TargetTexture = ownTarget;

    Texture picture(std::move(square));
    if (outputSize < kSmoothedBelow) TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize, true);
    picture.Pixels().SavePng(Path(place) / fileName);
    Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}/{}", place, fileName);
}

}  // namespace Tallowick
