/*
 * Keeps one record for each loaded path and makes room before adding when it is nearly full. Plays
 * fetch records through `GetClipInfo`, and the sources chained to them decide what a clear may
 * drop.
 */
#include "app/audio/cache_audio.h"

namespace Tallowick::Core::Audio {

bool CacheAudio::Cache(const std::string& resourcePath, bool preloadData) {
    if (const auto cached = _dict.find(resourcePath); cached != _dict.end() && cached->second) {
        if (preloadData && cached->second->Clip()) cached->second->Clip()->LoadData();
        return true;
    }
    const Asset<AudioClip> clip = resourcePath.empty() ? nullptr : TryLoadAsset<AudioClip>(resourcePath);
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
        return false;
    }
    if (preloadData) clip->LoadData();
    // With limits of 64 and 32, adding to 63 records first clears down to 31, so the new one makes
    // 32. More remain if too many are sounding.
    if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict[resourcePath] = std::make_shared<ClipInfo>(resourcePath, clip);
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData)) return _dict[resourcePath];
    Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
    return nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    if (Count() <= targetRemaingCount) return;
    struct Standing {
        std::shared_ptr<ClipInfo> record;
        bool isSounding;
    };
    std::vector<Standing> records;
    for (const auto& [path, record] : _dict) records.push_back({record, record && record->HasValidChain()});
    // Sounding records first, then those played most: the list's end is what may go.
    std::ranges::stable_sort(records, std::greater<>(), [](const Standing& standing) {
        return std::pair(standing.isSounding, standing.record ? standing.record->Priority() : 0);
    });
    for (auto standing = records.rbegin(); standing != records.rend(); ++standing) {
        if (!standing->record) continue;
        // In this order, everything before a sounding record is sounding too, so the walk can end
        // here.
        if (standing->isSounding || Count() <= targetRemaingCount) break;
        // The copy in `records` keeps the record, and the path passed here, alive during the
        // erase.
        _dict.erase(standing->record->Path());
    }
}

void CacheAudio::ClearAudio_All() {
    for (const auto& [path, record] : _dict) {
        // Others, such as a music list, may still hold the record; finalising lets them see that
        // its clip is gone.
        if (record) record->Finalized();
    }
    _dict.clear();
}

}  // namespace Tallowick::Core::Audio
