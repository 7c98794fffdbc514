// talvero-demo-peer: the in-memory demo service on 127.0.0.1 for local runs.
#include "peer/DemoService.h"
#include "peer/LoopbackPeer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    std::string portFile;
    int port = 0;
    bool seed = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port-file") == 0 && i + 1 < argc)
            portFile = argv[++i];
        else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc)
            port = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--empty") == 0)
            seed = false;
        else {
            std::fprintf(stderr,
                         "usage: talvero-demo-peer [--port-file FILE] [--port N] [--empty]\n");
            return 2;
        }
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr); // the server threads inherit the mask

    talvero::peer::LoopbackPeer peer;
    talvero::peer::DemoService service(peer);
    if (seed)
        service.seedDemoAccount();
    if (!peer.start(port)) {
        std::fprintf(stderr, "demo peer: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (!portFile.empty()) {
        std::string temp = portFile + ".tmp";
        std::ofstream(temp) << peer.port() << "\n";
        std::rename(temp.c_str(), portFile.c_str());
    }
    std::fprintf(stderr, "demo peer: listening on %s (OTP %s)\n", peer.baseUrl().c_str(),
                 talvero::peer::DemoService::fixedOtp);
    if (seed)
        std::fprintf(stderr, "demo peer: demo account %s, password %s\n",
                     talvero::peer::DemoService::demoEmail,
                     talvero::peer::DemoService::demoPassword);
    int received = 0;
    sigwait(&signals, &received);
    peer.stop();
    return 0;
}
