// The aluminium room window customiser: building its scene to the first frame, one frame of
// the scene in the texture step with Sliding 2 on the wall, and one 1080x1920 picture of it.
#include "RoomSceneBench.h"
#include "customise/room_window/stepsManager_AL.h"

int main(int argc, char** argv) {
    using talvero::stepsManager_AL;
    return room_bench::run<stepsManager_AL>(argc, argv, "New_AllComplete Customise_AL",
                                            [](stepsManager_AL& m) {
                                                m.onforwardFromColorClick();
                                                m.onSlidingWindowClicked();
                                                m.onsliding2Clicked();
                                                m.onforwardFromSelClick();
                                            });
}
