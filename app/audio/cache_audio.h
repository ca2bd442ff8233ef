#pragma once

#include "app/audio/clip_info.h"

namespace Tallowick::Core::Audio {

/// Clips by resource path, loaded once each. When it fills up, the clips that were played least and are silent now
/// leave it first.
class CacheAudio {
public:
    static constexpr int kLeastAutoClearCondition = 16;
    static constexpr int kLeastAutoClearTargetCount = 8;

    /// Adding to `autoClearCondition` - 1 records first clears down to `autoClearTargetCount` - 1.
    CacheAudio(int autoClearCondition, int autoClearTargetCount)
        : _autoClearCondition(std::max(autoClearCondition, kLeastAutoClearCondition)),
          _autoClearTargetCount(std::max(autoClearTargetCount, kLeastAutoClearTargetCount)) {}

    /// Loads the clip at `resourcePath` unless it is cached; with `preloadData` its samples too. False, after a
    /// warning, when there is no such clip.
    bool Cache(const std::string& resourcePath, bool preloadData);
    /// The record of the clip, cached first when need be; none, after warnings, when there is no such clip.
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& resourcePath, bool preloadData);

    /// Drops silent records, fewest plays first, until no more than `targetRemaingCount` are left. The clips stay
    /// loaded for whoever else holds them.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);
    /// Finalises and drops every record.
    void ClearAudio_All();

    int Count() const { return static_cast<int>(_dict.size()); }
    bool IsCached(std::string_view resourcePath) const { return _dict.contains(resourcePath); }

private:
    /// In path order, so that records of equal standing leave in the same order in every run.
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;    ///< Records at which adding one clears first.
    int _autoClearTargetCount;  ///< Records that such a clear leaves, with the new one.
};

}  // namespace Tallowick::Core::Audio
