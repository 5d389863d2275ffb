#pragma once
// The failure switchboard. Every outside service asks it before it answers, so that a test or the driver's
// `fail SERVICE on|off` can make any of them fail the way a real one would. `network` stands for the whole
// connection: while it is on, every service that would use the network fails as well.

#include <string_view>

namespace platform::services {

enum class Service { Network, Login, Read, Write, Config, Download, Store, Advert };

namespace Failures {

/// Turns one switch on or off by its driver name (`network`, `login`, `read`, `write`, `config`, `download`,
/// `store`, `advert`). Returns false, changing nothing, for any other name.
bool Set(std::string_view name, bool on);
void Set(Service service, bool on);

/// True when `service` must fail now: its own switch is on, or the network switch is.
bool Fails(Service service);

/// Turns every switch off.
void Reset();

}  // namespace Failures
}  // namespace platform::services
