// The questions that the platform puts to the player: consent, permission to track, and a rating.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained, Refused };

class ConsentService {
public:
    // The error is empty on success.
    using Done = std::function<void(const std::string& error)>;

    struct Request {
        // Treats the test devices as if they were in the European area.
        bool IsDebugGeography = false;
        std::vector<std::string> TestDevices;
    };

    virtual ~ConsentService() = default;
    virtual void InitializeMobileAds(const std::string& appId) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void Reset() = 0;
    virtual void RequestUpdate(const Request& request, Done done) = 0;
    virtual void ShowForm(Done done) = 0;
};

// Installed only on a platform that asks before an app may track.
class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;
    // `answered` is false when the question could not be put.
    virtual void Request(std::function<void(bool answered)> done) = 0;
};

class RatingDialog {
public:
    virtual ~RatingDialog() = default;
    virtual void Show() = 0;
    virtual void OpenStorePage() = 0;
};

}  // namespace engine
