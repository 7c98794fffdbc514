/*
 * Runs the service page's screen on the list that green() requests.
 */
#include "content/GreenWindow.h"

#include "services/ServiceSetup.h"

namespace talvero {

services::Call<ResponseServer::ResponseServiceInfrastructure> GreenWindow::request() {
    return services::webServices().green();
}

} // namespace talvero
