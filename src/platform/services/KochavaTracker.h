#pragma once
// The stand-in for the Kochava tracker: events built by name or as the standard Purchase event, with custom text
// and number values, and sent. Each send is one line of the analytics log; building an event records nothing.

#include <string>
#include <utility>
#include <vector>

namespace platform::services {

class KochavaEvent {
public:
    static KochavaEvent Named(std::string name);
    static KochavaEvent Purchase();

    void SetName(std::string name) { name_ = std::move(name); }
    void SetCustomValue(std::string key, std::string value);
    void SetCustomValue(std::string key, double value);
    void Send() const;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
    bool purchase_ = false;
    std::vector<std::pair<std::string, std::string>> strings_;
    std::vector<std::pair<std::string, double>> numbers_;
    std::vector<std::pair<std::string, bool>> order_;  // key and whether it is a number, in the order set
};

}  // namespace platform::services
