#pragma once

namespace testing_support {

// Puts every process-wide value of the app back as a fresh process has it: the static fields
// of `Constant::Constants`, the scene-surviving objects and the statics of the screens and
// behaviours. Runs before every test (a listener registered by the harness); fixtures need not
// call it.
void resetProcessState();

} // namespace testing_support
