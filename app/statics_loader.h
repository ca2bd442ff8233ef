#pragma once

#include "foundation/common.h"

namespace Tallowick::Statics {

/// Decides which record type a table fills.
class IParser {
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// This app's: it knows "Locale" and "RemoteConfig".
class Parser : public IParser {
public:
    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

/// Finds the static tables through the version list, "text/statics/versions", and hands them to a parser.
class Helper {
public:
    using LoadingListener = std::function<void(bool isSuccess)>;

    static void Init(std::unique_ptr<IParser> parser) { singleton()._parser = std::move(parser); }
    /// Loads the shipped tables at once. It fails only when there is no version list.
    static void Load(const LoadingListener& callback = {});
    /// Takes the version list from the server, and the tables that this build lacks. Without an answer it loads the
    /// shipped ones. It fails when a table cannot be fetched.
    static Routine Co_LoadFromServer(LoadingListener callback);
    /// The version list as JSON; empty when none is loaded.
    static std::string staticVersions();

private:
    static Helper& singleton() { return Engine::Local<Helper>(); }

    bool LoadFromResources();
    /// False when the build has no such table.
    bool LoadData(const std::string& fileName, const Json& version) const;

    std::unique_ptr<IParser> _parser;
    std::optional<Json::Object> staticVersionSet;
};

}  // namespace Tallowick::Statics
