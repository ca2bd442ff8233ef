/*
 * Reads an authored method call and runs it later. `Read` settles the target while the file is
 * being built; the call keeps only the method's name and argument and binds them afresh at each
 * run.
 */
#include "platform/scene/references.h"

namespace Platform {
namespace {

struct AuthoredCall {
    std::string Target = ".";
    std::string Method;
    Json Argument;

    void Describe(Fields& fields) { fields("Target", Target)("Method", Method)("Argument", Argument); }
};

}  // namespace

void MethodCall::operator()() const {
    if (!Target) return;
    const std::function<void()> call = Fields(*Target).BindMethod(Method, Argument);
    if (!call) throw Error("{} has no method {}", Target->GetType().Name, Method);
    call();
}

void Codec<MethodCall>::Read(const Json& json, MethodCall& call, const ReadContext& context) {
    const auto authored = FromJson<AuthoredCall>(json, context);
    const auto hasMethod = [&](Component& component) {
        // Nothing is called yet: a component suits when binding the method with this argument
        // gives a function.
        return Within("Argument",
                      [&] { return bool(Fields(component).BindMethod(authored.Method, authored.Argument)); });
    };
    const std::string wanted = fmt::format("component with the method \"{}\"", authored.Method);
    call = {ReferenceResolver::Of(context).FindComponent(authored.Target, wanted, hasMethod), authored.Method,
            authored.Argument};
}

}  // namespace Platform
