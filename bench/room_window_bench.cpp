// The uPVC room window customiser: building its scene to the first frame, one frame of the
// scene in the texture step with Casement 2 on the wall, and one 1080x1920 picture of it.
#include "RoomSceneBench.h"
#include "customise/room_window/stepsManager.h"

int main(int argc, char** argv) {
    using talvero::stepsManager;
    return room_bench::run<stepsManager>(argc, argv, "New_AllComplete Customise 1",
                                         [](stepsManager& m) {
                                             m.onforwardFromColorClick();
                                             m.onCasementWindowClicked();
                                             m.oncasement2Clicked();
                                             m.onforwardFromSelClick();
                                         });
}
