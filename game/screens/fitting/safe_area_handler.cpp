/*
 * Turns the device's safe area from pixels into anchors between 0 and 1 for the object's own
 * rectangle, and keeps room for the banner while ads are on. OnCreate settles the banner's height,
 * reads the no-ads flag and fits once. The routine begun in OnStart then compares screen, safe
 * area and flag with what it last saw, and fits again at a difference.
 */
#include "game/screens/fitting/safe_area_handler.h"

#include "ads/ads_helper.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<SafeAreaHandler> kSafeAreaHandler;

constexpr float kCheckInterval = 0.5f, kSettleTime = 0.1f;  ///< Seconds.

// A square screen counts as portrait. AutoRotation is not returned; it is just the value held
// until Remember first runs.
SafeAreaHandler::ScreenOrientation OrientationOf(Vec2 screen) {
    return screen.y >= screen.x ? SafeAreaHandler::ScreenOrientation::Portrait
                                : SafeAreaHandler::ScreenOrientation::Landscape;
}

std::string ToText(const Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.Min.x, rect.Min.y, rect.Size().x,
                       rect.Size().y);
}

}  // namespace

void SafeAreaHandler::Describe(Fields& fields) {
    fields("referenceResolutionY", referenceResolutionY)("autoDetectCanvasScaler", autoDetectCanvasScaler);
    fields("considerBannerAd", considerBannerAd)("bannerHeightPixels", bannerHeightPixels);
    fields("bannerHeightDp", bannerHeightDp)("applyTopSafeArea", applyTopSafeArea);
    fields("applyBottomSafeArea", applyBottomSafeArea)("applySideSafeArea", applySideSafeArea);
    fields("applyTopNotchInvasion", applyTopNotchInvasion)("reductionRatio", reductionRatio)("debugMode", debugMode);
    fields.Method("UpdateSafeArea", this, &SafeAreaHandler::UpdateSafeArea);
}

template <class... Args>
void SafeAreaHandler::Debug(fmt::format_string<Args...> format, Args&&... args) const {
    // The switch saves the formatting alone: callers still work out the arguments, ToText
    // included.
    if (debugMode) Log::Info(format, std::forward<Args>(args)...);
}

void SafeAreaHandler::OnCreate() {
    rectTransform = UI::RectTransform::Of(Object());
    FindCanvasComponents();
    const Device& device = CurrentDevice();
    if (device.Kind == RuntimePlatform::IPhone && device.Model.find("iPad") != std::string::npos) {
        // This replaces the scene's value, and has to happen before ApplySafeArea, which reads it
        // through CalculateBannerHeight.
        bannerHeightDp = 90;
        Debug("[SafeAreaHandler] iPad 기기 감지 ({}): 배너 높이 90dp로 설정", device.Model);
    }
    CheckAdRemovalStatus();
    ApplySafeArea();
}

void SafeAreaHandler::OnStart() {
    StartRoutine(WatchForChanges());
}

void SafeAreaHandler::UpdateSafeArea() {
    CheckAdRemovalStatus();
    ApplySafeArea();
}

void SafeAreaHandler::FindCanvasComponents() {
    if (!autoDetectCanvasScaler) return;
    // The climb starts at the object itself and passes nested canvases by. A root canvas without a
    // scaler is kept as the parent, but does not end the climb.
    for (Ref<SceneObject> level = Object(); level; level = level->Parent()) {
        const Ref<UI::Canvas> canvas = level->GetComponent<UI::Canvas>();
        if (!canvas || !canvas->IsRoot()) continue;
        parentCanvas = canvas;
        if (const Ref<UI::CanvasScaler> scaler = level->GetComponent<UI::CanvasScaler>()) {
            canvasScaler = scaler;
            referenceResolutionY = scaler->ReferenceSize.y;
            Debug("[SafeAreaHandler] 캔버스 스케일러 감지: 기준 해상도 = {}", referenceResolutionY);
            break;
        }
    }
    if (!parentCanvas) {
        Log::Warning("[SafeAreaHandler] 부모 캔버스를 찾을 수 없습니다.");
    } else if (!canvasScaler) {
        Log::Warning(
            "[SafeAreaHandler] 캔버스 스케일러를 찾을 수 없습니다. 기본 referenceResolutionY 값을 사용합니다.");
    }
}

void SafeAreaHandler::CheckAdRemovalStatus() {
    try {
        isAdRemoved = Tallowick::Orvane::Ads::AdsHelper::Interstitial::HasNoAds();
        Debug("[SafeAreaHandler] 광고 제거 상태: {}", isAdRemoved);
    } catch (const std::exception& error) {
        // When the ads helper fails, ads count as still shown, so the banner keeps its room.
        isAdRemoved = false;
        if (debugMode) Log::Warning("[SafeAreaHandler] 광고 제거 상태 확인 중 오류 발생: {}", error.what());
    }
}

void SafeAreaHandler::ApplySafeArea() {
    const Device& device = CurrentDevice();
    const Rect safeArea = device.SafeArea();
    const Vec2 screen(device.ScreenSize);

    float top = safeArea.Max.y / screen.y;
    if (applyTopNotchInvasion) {
        if (const float notch = 1 - top; notch > 0) {
            // On a screen 2400 pixels high with a safe area that ends at 2280, the top is 0.95 and
            // the notch 0.05. A ratio of 0.3 raises the top to 0.965, which gives back 36 of the
            // 120 pixels.
            top += notch * reductionRatio;
            Debug("[SafeAreaHandler] 노치 영역 축소: 전체 노치={:.4f}, 축소={:.4f}", notch, notch * reductionRatio);
            Debug("[SafeAreaHandler] 노치 픽셀 값: 전체={}px, 축소={}px", notch * screen.y,
                  notch * reductionRatio * screen.y);
        } else {
            Debug("[SafeAreaHandler] 노치 영역이 감지되지 않았습니다.");
        }
    }
    // With the top switch off the region reaches the screen's edge, whatever the notch step made
    // of it.
    top = applyTopSafeArea ? top : 1;
    const float safeBottom = safeArea.Min.y / screen.y;
    float bottom = applyBottomSafeArea ? safeBottom : 0;

    if (considerBannerAd && !isAdRemoved) {
        const float banner = CalculateBannerHeight() / screen.y;
        // Take an inset of 100 pixels and a banner of 150 on a height of 2000. An iPhone stacks
        // them, 0.05 + 0.075 = 0.125; other devices take the larger, 0.075. With the bottom switch
        // off, the banner alone counts on both.
        if (device.Kind == RuntimePlatform::IPhone) {
            bottom = applyBottomSafeArea ? bottom + banner : banner;
            Debug("[SafeAreaHandler] iOS: 안전 영역 + 배너 높이 합산 적용");
        } else {
            bottom = applyBottomSafeArea && safeBottom > banner ? safeBottom : banner;
            Debug("[SafeAreaHandler] 안드로이드/기타: 안전 영역과 배너 높이 중 큰 값 적용");
        }
        Debug("[SafeAreaHandler] 배너 광고: 픽셀={}, 정규화={}", CalculateBannerHeight(), banner);
        Debug("[SafeAreaHandler] 최종 하단 앵커: {} (안전영역 적용: {})", bottom, applyBottomSafeArea);
    } else if (considerBannerAd) {
        Debug("[SafeAreaHandler] 광고가 제거되어 배너 공간을 고려하지 않습니다.");
    }

    const float left = applySideSafeArea ? safeArea.Min.x / screen.x : 0;
    const float right = applySideSafeArea ? safeArea.Max.x / screen.x : 1;
    const Rect before = rectTransform->Anchors(), after{{left, bottom}, {right, top}};
    rectTransform->Cover(after);

    Debug("[SafeAreaHandler] 원래 앵커: Min({}, {}), Max({}, {})", before.Min.x, before.Min.y, before.Max.x,
          before.Max.y);
    Debug("[SafeAreaHandler] 적용된 Safe Area: Min({}, {}), Max({}, {})", after.Min.x, after.Min.y, after.Max.x,
          after.Max.y);
    Debug("[SafeAreaHandler] 화면 크기: {}x{}, Safe Area: {}", screen.x, screen.y, ToText(safeArea));
}

float SafeAreaHandler::CalculateBannerHeight() const {
    const Device& device = CurrentDevice();
    if (device.Kind == RuntimePlatform::Editor) return bannerHeightPixels;
    // An unknown density is taken as 160, where one dp is one pixel; at 480, a banner of 50 dp is
    // 150 pixels high.
    const float dpi = device.Dpi > 0 ? device.Dpi : 160;
    return bannerHeightDp * dpi / 160;
}

void SafeAreaHandler::Remember() {
    const Device& device = CurrentDevice();
    lastSafeArea = device.SafeArea();
    lastScreenSize = Vec2(device.ScreenSize);
    lastOrientation = OrientationOf(lastScreenSize);
}

Routine SafeAreaHandler::WatchForChanges() {
    // OnCreate has already fitted the region, so the present state is the one to compare with.
    // Without this, the first pass would see a change against the empty starting values.
    Remember();
    for (;;) {
        // Taken before the check below overwrites the flag. If UpdateSafeArea read a new flag in
        // the meantime, no difference shows here, but that call has fitted the region already.
        const bool wasAdRemoved = isAdRemoved;
        CheckAdRemovalStatus();
        const Device& device = CurrentDevice();
        const Vec2 screen(device.ScreenSize);
        const bool turned = OrientationOf(screen) != lastOrientation, resized = screen != lastScreenSize;
        const bool moved = device.SafeArea().Min != lastSafeArea.Min || device.SafeArea().Max != lastSafeArea.Max;
        const bool adsChanged = isAdRemoved != wasAdRemoved;
        if (!turned && !resized && !moved && !adsChanged) {
            co_await Seconds(kCheckInterval);
            continue;
        }
        Debug("[SafeAreaHandler] 변경 감지: 회전={}, 크기={}, 안전영역={}, 광고제거={}", turned, resized, moved,
              adsChanged);
        Remember();
        ApplySafeArea();
        // After a fit the next look comes 0.6 seconds later, instead of the usual 0.5.
        co_await Seconds(kSettleTime);
        co_await Seconds(kCheckInterval);
    }
}

}  // namespace Tarnmoor
