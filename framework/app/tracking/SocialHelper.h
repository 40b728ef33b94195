#pragma once
// Mail, tweets and text messages from the game: none of them is offered on this platform,
// so each check answers false and each send does nothing.

#include <string>

namespace Framework {

class SocialHelper {
public:
    static bool CanSendEmail() { return false; }
    static bool CanSendTweet() { return false; }
    static bool CanSendSms() { return false; }
    static void SendEmail(const std::string& commaSeparatedRecipients, const std::string& subject,
                          const std::string& body) {
        (void)commaSeparatedRecipients;
        (void)subject;
        (void)body;
    }
    static void SendTweet(const std::string& tweetMessage) { (void)tweetMessage; }
    static void SendSms(const std::string& message) { (void)message; }
};

}  // namespace Framework
