#include "core/host.h"

namespace platform {
namespace {

Host nullHost;
Host* currentHost = &nullHost;

}  // namespace

Host& CurrentHost() { return *currentHost; }

void SetHost(Host* host) { currentHost = host ? host : &nullHost; }

}  // namespace platform
