/*
 * Keeps the transport the whole process uses, hidapi at first.
 */
#include "core/device/transport.h"

#include <atomic>

#include "core/device/hidapi_transport.h"

namespace {
HidapiTransport hidapi_transport;
std::atomic<HidTransport*> current{&hidapi_transport};
}  // namespace

HidTransport& TheTransport()
{
    return *current.load();
}
void SetTransport(HidTransport& transport)
{
    // Stores just the address: the transport must outlive its use.
    current.store(&transport);
}
void ResetTransport()
{
    current.store(&hidapi_transport);
}
