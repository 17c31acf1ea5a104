/*
 * Sends each named event with its parameters to the platform's analytics service, or writes it to
 * the log when there is no service or the device is a simulator.
 */
#include "progress/analytics.hpp"

#include "engine/engine.hpp"

namespace pellvane {

Analytics::Analytics(Engine& engine)
    : engine_(engine), service_(engine.platform.device().simulator ? nullptr : engine.platform.analytics()) {}

void Analytics::init(std::string_view api_key) {
    if (!service_) return engine_.log.info("Analytics: no service, so events are only logged");
    service_->start(std::string(api_key));
    engine_.log.info("Analytics: " + service_->provider());
}

void Analytics::send(const std::string& event, const Parameters& parameters) {
    if (service_) return service_->log_event(event, parameters);
    std::string line = "Analytics: " + event;
    // The map is sorted by name, so a slot machine win of 50 cash reads "Analytics: SlotMachine
    // Count=50 Resource=Cash".
    for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
    engine_.log.info(line);
}

}  // namespace pellvane
