#pragma once

#include "content/ServiceInfrastructure.h"

namespace talvero {

// The green windows page: the service page's screen on the green list.
class GreenWindow : public ServiceInfrastructure {
protected:
    services::Call<ResponseServer::ResponseServiceInfrastructure> request() override;
};

} // namespace talvero
