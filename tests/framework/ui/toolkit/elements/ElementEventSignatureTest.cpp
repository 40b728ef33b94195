/*
 * Checks that compiling a record's script compares its event handlers with the signatures
 * registered for that record's element class. A test-only button class is added to the type
 * registry and tied to QRWButtonModel through RegisterEvents, which has to happen before the
 * scripts are compiled.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/TypeRegistry.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/ToolkitModule.h"

using namespace Framework;
using namespace Framework::QuorWin;

namespace {

class SignatureButton : public QRWContainer {
public:
    static void Reflect(TypeBuilder<SignatureButton>& t) {
        t.Name("ElementSignatureTests", "SignatureButton").Base<QRWContainer>().Constructor<>();
    }
};

}  // namespace

TEST(ElementEventSignatureTest, AnEventHandlerWithTheWrongParametersFailsToCompile) {
    RegisterToolkitModule();
    AddType<SignatureButton>(TypeRegistry::Instance().AddModule("ElementSignatureTests"));
    EventMethodDispatcher::RegisterEvents(TypeOf<SignatureButton>(), TypeOf<QRWButtonModel>(), TypeOf<QRWContainer>());
    QRWButtonModel record;
    record.Script = "void OnClick(SignatureButton sender, int window) { }";
    try {
        record.CompiledScript();
        // Reached if no exception came. The try block is used because the message is compared too,
        // and that names the expected signature, not the one written.
        ADD_FAILURE() << "compiled";
    } catch (const QuorScript::CompilationException& e) {
        EXPECT_EQ(e.errorMessage(),
                  "Event signature doesn't match: void OnClick(SignatureButton sender, QRWContainer window)");
    }
    QRWButtonModel good;
    // Other is no event, so its parameters are free.
    good.Script = "void OnClick(SignatureButton sender, QRWContainer window) { }\nvoid Other(int x) { }";
    EXPECT_NE(good.CompiledScript(), nullptr);
}
