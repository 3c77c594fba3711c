#pragma once
// HTTP on libcurl's multi interface, polled once a frame: no thread, no lock. See engine/Http.h for the promises
// kept here (one completion, in a later frame; a cancelled request never completes; non-GET requests on a fresh
// connection; http and https only, certificates verified; authorization dropped on a redirect to another host).

#include "engine/Http.h"

#include <memory>

namespace Vantoro::Platform {

std::unique_ptr<HttpPort> CreateCurlHttp();

} // namespace Vantoro::Platform
