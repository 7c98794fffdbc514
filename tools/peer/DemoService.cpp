/*
 * Answers the app's web requests from memory, so it can run without the real service. The
 * constructor fills a table of generated pictures and hands the peer a handler; from then on
 * requests arrive in handle(), which picks a branch by path and replies with JSON or picture
 * bytes. Accounts, designs and pictures live in maps guarded by one mutex, taken by handle() and
 * seedDemoAccount(). The private helpers do not lock, so those that touch the maps rely on the
 * caller holding it. Replies refer to pictures by address, and the app fetches them with a second
 * request to the same handler.
 */
#include "peer/DemoService.h"

#include "peer/TinyPng.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>

namespace talvero::peer {

namespace {

using Json = nlohmann::ordered_json;

// Names are compared exactly and the first match wins. A missing field gives an empty string, so
// the branches below cannot tell it from one sent empty.
std::string field(const RecordedRequest& q, const std::string& name) {
    for (const auto& [k, v] : q.form)
        if (k == name)
            return v;
    return {};
}

// Builds a success reply with status as its first member. The ordered JSON type keeps insertion
// order, so the members are copied after it in the order given: {"message":"OTP sent"} becomes
// {"status":true,"message":"OTP sent"}.
Reply ok(Json body) {
    body["status"] = true;
    Json ordered = {{"status", true}};
    for (auto& [k, v] : body.items())
        if (k != "status")
            ordered[k] = v;
    return Reply::json(ordered.dump());
}

} // namespace

// No lock is needed while the table is filled, because the handler is installed last and no
// request can reach this object before that. The handler keeps a pointer to this object, which
// must therefore stay alive and in place while requests can arrive.
DemoService::DemoService(LoopbackPeer& peer) : peer_(peer) {
    const struct {
        const char* name;
        std::uint8_t r, g, b;
    } colours[] = {{"about", 0, 124, 194},   {"award", 200, 160, 40}, {"window", 120, 180, 220},
                   {"door", 150, 100, 60},   {"video", 60, 60, 60},   {"showroom", 90, 160, 90},
                   {"service", 0, 150, 150}, {"green", 40, 160, 60}};
    for (const auto& c : colours)
        pictures_[std::string(c.name) + ".png"] = solidPng(64, 48, c.r, c.g, c.b);
    peer_.setHandler([this](const RecordedRequest& q) { return handle(q); });
}

// The base URL holds the port, which the peer knows only once it has started, so the address is
// built anew at each call and is valid only after the start.
std::string DemoService::picture(const std::string& name) const {
    return peer_.baseUrl() + "/pictures/" + name;
}

// Only a key of the picture table is expanded. "demo-door-1.png" becomes an address, while an
// uploaded design, stored with its full address, is no key and comes back unchanged, as does an
// empty string.
std::string DemoService::pictureUrl(const std::string& stored) const {
    return stored.empty() || pictures_.count(stored) == 0 ? stored : picture(stored);
}

void DemoService::seedDemoAccount() {
    // Held to the end, because a peer that is already running may be serving requests from the
    // same maps. The mutex is not recursive, so nothing called from here may lock it again.
    std::lock_guard lock(mutex_);
    // The email marks the account as present, so a second call, or a call after somebody
    // registered that email, changes nothing.
    for (const auto& [id, a] : accounts_)
        if (a.email == demoEmail)
            return;
    pictures_["demo-profile.png"] = solidPng(96, 96, 230, 180, 120);
    pictures_["demo-window-1.png"] = solidPng(160, 120, 170, 210, 235);
    pictures_["demo-window-2.png"] = solidPng(160, 120, 110, 150, 200);
    pictures_["demo-door-1.png"] = solidPng(120, 160, 140, 90, 50);
    Account a;
    // Accounts and designs draw ids from one counter, so no two share an id. On an empty store the
    // account gets "1", the windows "2" and "3" and the door "4", since a braced list is evaluated
    // from left to right.
    a.id = std::to_string(nextId_++);
    a.username = "demo";
    a.name = demoName;
    a.email = demoEmail;
    a.phone = demoPhone;
    a.pass = demoPassword;
    a.picture = "demo-profile.png";
    a.windows = {
        {std::to_string(nextId_++), "Living room casement", "demo-window-1.png", "2024-03-02"},
        {std::to_string(nextId_++), "Kitchen sliding", "demo-window-2.png", "2024-03-09"}};
    a.doors = {{std::to_string(nextId_++), "Balcony door", "demo-door-1.png", "2024-03-16"}};
    // The move is only a cast until the assignment runs, so a.id is still whole when it is used as
    // the key.
    accounts_[a.id] = std::move(a);
}

// Gives the userdetail object shared by the login and profile replies, as text ready to be pasted
// into them. It reads the picture table through pictureUrl(), so the caller must hold the mutex.
std::string DemoService::userJson(const Account& a) const {
    // Starting from explicit arrays makes a user without designs show [] in the reply; a default
    // Json value would be written as null.
    Json windows = Json::array(), doors = Json::array();
    for (const auto& d : a.windows)
        windows.push_back({{"window_id", d.id},
                           {"file_name", d.name},
                           {"file_path", pictureUrl(d.picture)},
                           {"created_on", d.created}});
    for (const auto& d : a.doors)
        doors.push_back({{"door_id", d.id},
                         {"file_name", d.name},
                         {"file_path", pictureUrl(d.picture)},
                         {"created_on", d.created}});
    Json user = {{"user_id", a.id},       {"user_name", a.username},
                 {"name", a.name},        {"user_email", a.email},
                 {"user_phone", a.phone}, {"file_path", pictureUrl(a.picture)},
                 {"windows", windows},    {"doors", doors}};
    return user.dump();
}

// One login text may be a username, an email or a phone number. An empty text matches nobody,
// which matters because accounts made by a social login have no phone. The pointer leads into the
// map, whose entries stay put when others are added, and may be used only while the mutex is held.
DemoService::Account* DemoService::byLogin(const std::string& login) {
    for (auto& [id, a] : accounts_)
        if (!login.empty() && (a.username == login || a.email == login || a.phone == login))
            return &a;
    return nullptr;
}

// Tries the branches from top to bottom, and each one that matches returns. There is a reply for
// every request, so the peer's own fallback replies are not reached while this handler is
// installed; its faults still come first.
std::optional<Reply> DemoService::handle(const RecordedRequest& q) {
    // Taken once for the whole request, so requests from different connections are answered one
    // after another and a branch may look up an account and then change it.
    std::lock_guard lock(mutex_);
    const std::string pictures = peer_.prefix() + "/pictures/";
    // What follows the folder is the key in the picture table, so "/pictures/about.png" after the
    // prefix looks up "about.png". The address carries no login, and an unknown name gives a plain
    // 404.
    if (q.method == "GET" && q.path.rfind(pictures, 0) == 0) {
        auto it = pictures_.find(q.path.substr(pictures.size()));
        if (it == pictures_.end())
            return Reply::httpError(404);
        return Reply::bytes(it->second, "image/png");
    }
    const std::string base = peer_.prefix() + "/services/";
    if (q.path.rfind(base, 0) != 0)
        return Reply::httpError(404);
    // With the prefix "/apitalvero", the path "/apitalvero/services/login" leaves "login" for the
    // comparisons below.
    const std::string path = q.path.substr(base.size());

    // Nothing is stored for the number: the same OTP holds for everyone, and it is printed so that
    // whoever runs the app can read it and type it in.
    if (path == "generateotp") {
        std::fprintf(stderr, "demo peer: OTP for %s is %s\n", field(q, "phone_no").c_str(),
                     fixedOtp);
        return ok({{"message", "OTP sent"}, {"otp_from", field(q, "phone_no")}});
    }
    if (path == "verifyotp")
        return field(q, "otp") == fixedOtp ? ok({{"message", "OTP verified"}})
                                           : Reply::refusal("Invalid OTP");
    if (path == "register") {
        // Each of the two is looked up among the usernames, emails and phones already stored, so a
        // new username equal to somebody's email is refused too.
        if (byLogin(field(q, "username")) || byLogin(field(q, "email")))
            return Reply::refusal("User already exists");
        Account a;
        a.id = std::to_string(nextId_++);
        a.name = field(q, "name");
        a.username = field(q, "username");
        a.email = field(q, "email");
        a.pass = field(q, "pass");
        a.phone = field(q, "phone");
        accounts_[a.id] = a;
        return ok({{"message", "Registered successfully"}});
    }
    if (path == "login") {
        Account* a = byLogin(field(q, "username"));
        // An unknown name with type "social" gets an account on the spot. For other types the name
        // must exist and the password must match. Testing !a first in the second condition keeps
        // a->pass from being read through a null pointer.
        if (!a && field(q, "type") == "social") {
            Account fresh;
            fresh.id = std::to_string(nextId_++);
            // The one name sent serves as username and email, so that a later profile request,
            // which looks up by email, finds the account.
            fresh.username = fresh.email = field(q, "username");
            fresh.name = field(q, "name");
            // The address is taken of the copy inside the map, as the local one ends with this
            // block.
            a = &(accounts_[fresh.id] = fresh);
        } else if (!a || (field(q, "type") != "social" && a->pass != field(q, "password"))) {
            return Reply::refusal("Invalid username or password");
        }
        // Doubled braces stand for single ones in the format string. The user is inserted as
        // finished JSON, so it must not be quoted or escaped again. Account "1" gets the key
        // "demo-session-1".
        return Reply::json(fmt::format(R"({{"status":true,"message":"Login successful",)"
                                       R"("key":"demo-session-{}","userdetail":{}}})",
                                       a->id, userJson(*a)));
    }
    // Its text travels in userdata where other replies use message, which is why the JSON is
    // written out here and does not come from ok() or refusal().
    if (path == "reset_password") {
        Account* a = byLogin(field(q, "phone_no"));
        if (!a)
            return Reply::json(R"({"status":false,"userdata":"Phone number not registered"})");
        a->pass = field(q, "new_pass");
        return Reply::json(R"({"status":true,"userdata":"Password changed"})");
    }
    // Both paths return the full user. The update first changes the name, the one field it stores,
    // so its reply already shows the new value.
    if (path == "user_profile" || path == "user_profile_update") {
        Account* a = byLogin(field(q, "email"));
        if (!a)
            return Reply::refusal("No such user");
        if (path == "user_profile_update")
            a->name = field(q, "name");
        return Reply::json(
            fmt::format(R"({{"status":true,"message":"ok","userdetail":{}}})", userJson(*a)));
    }
    // The picture is the first multipart part, while the values that go with it come as request
    // headers and not as form fields.
    if (path == "image_update" || path == "user_file_submission") {
        if (q.parts.empty())
            return Reply::refusal("No file");
        // Entries are never removed, so the table's size gives an unused name each time: the eight
        // pictures from the constructor make the first upload "upload-8.png", or "upload-12.png"
        // once the demo account has added its four.
        std::string name = fmt::format("upload-{}.png", pictures_.size());
        pictures_[name] = q.parts[0].body;
        if (path == "image_update") {
            Account* a = byLogin(q.header("email"));
            if (!a)
                return Reply::refusal("No such user");
            // Stored as a full address, which pictureUrl() later passes through, and returned as
            // the message so the app learns the new address at once.
            a->picture = picture(name);
            return ok({{"message", a->picture}});
        }
        auto it = accounts_.find(q.header("user_id"));
        if (it == accounts_.end())
            return Reply::refusal("No such user");
        // The values follow the order of Design's members: id, name, picture, created. The next
        // statement picks one of the account's own lists by reference, so the push changes the
        // stored account and not a copy.
        Design d{std::to_string(nextId_++), q.header("file_name"), picture(name), "2024-01-01"};
        (q.header("category_type") == "1" ? it->second.doors : it->second.windows).push_back(d);
        return ok({{"message", "Design saved"}});
    }
    if (path == "logout" || path == "query")
        return ok({{"message", path == "query" ? "Thank you, we will contact you" : "Logged out"}});
    if (path == "get_page") {
        // The pages the app asks for by id; any other id is refused as the service would.
        static const std::map<std::string, std::pair<const char*, const char*>> pages = {
            {"1", {"Privacy Policy", "We keep your details only to answer your enquiries."}},
            {"2", {"About Talvero", "Talvero makes uPVC and aluminium windows and doors."}},
            {"3", {"Terms and Conditions", "Designs and prices are shown as a guide."}},
            {"9", {"What is uPVC?", "Unplasticised polyvinyl chloride: rigid and long-lived."}},
            {"10", {"Benefits of uPVC", "Warm, quiet, weather-proof and easy to keep clean."}},
            {"11", {"Site Readiness", "Openings plastered, sills level and power at hand."}},
            {"13", {"Service", "Our teams fit and look after every window they sell."}}};
        // The ids are text, as form values are. A request without an id looks up the empty string
        // and is refused like an unknown page.
        auto page = pages.find(field(q, "id"));
        if (page == pages.end())
            return Reply::refusal("No such page");
        // The member is "Data" with a capital here and "data" in the product and dealer replies.
        // The reader uses the same spelling, so the two are not interchangeable.
        return ok({{"message", "ok"},
                   {"Data",
                    {{"title", page->second.first},
                     {"file_name", "about.png"},
                     {"file_path", picture("about.png")},
                     {"content", page->second.second}}}});
    }
    // The braces decide the JSON type: a list made up only of pairs that start with a string
    // becomes an object, and another pair of braces around it makes an array with that object as
    // its one item.
    if (path == "awards_accreditions")
        return ok({{"message", "ok"},
                   {"awards",
                    {{{"file_name", "award.png"},
                      {"file_path", picture("award.png")},
                      {"description", "Best window maker"}}}},
                   {"accereditions",
                    {{{"file_name", "award.png"},
                      {"file_path", picture("award.png")},
                      {"description", "Quality certified"}}}}});
    if (path == "innovation")
        return ok(
            {{"message", "ok"},
             {"innovation",
              {{{"title", "Multi-chamber profiles"}, {"description", "Better insulation."}}}}});
    if (path == "trivia")
        return ok(
            {{"message", "ok"},
             {"Data",
              {{{"question", "What is uPVC?"}, {"answer", "Unplasticised polyvinyl chloride."}}}}});
    // The path doubles as the picture's name, so "green" is shown with "green.png". A new path
    // here needs a picture of that name in the constructor's table.
    if (path == "service" || path == "green")
        return ok({{"message", "ok"},
                   {"Data",
                    {{"page_title", path == "service" ? "Services" : "Green windows"},
                     {"file_name", picture(path + ".png")},
                     {"short_desc", "What we offer."},
                     {"details", {{{"title", "Installation"}, {"description", "By experts."}}}}}}});
    if (path == "video")
        return ok({{"message", "ok"},
                   {"Data",
                    {{{"image_path", picture("video.png")},
                      {"video_url", "https://video.example/watch?v=demo"},
                      {"video_text", "Sliding windows"}}}}});
    if (path == "product_type") {
        // Gives three entries with ids "1" to "3" for any product type; the type asked for changes
        // only the picture, "2" showing the door and everything else the window.
        Json data = Json::array();
        const char* names[] = {"Casement", "Sliding", "Tilt and Turn"};
        for (int i = 0; i < 3; ++i)
            data.push_back(
                {{"category_type_id", std::to_string(i + 1)},
                 {"category_type_name", names[i]},
                 {"cat_image", picture("window.png")},
                 {"file_path",
                  picture(field(q, "product_type_id") == "2" ? "door.png" : "window.png")},
                 {"about", "About"},
                 {"feature", "Features"},
                 {"recommended", "Recommended"},
                 {"available_in", "White"},
                 {"status", true}});
        return ok({{"data", data}});
    }
    // Nests three levels, each an array with one object: state, its cities, their localities. The
    // ids here are the ones the dealer entry below carries.
    if (path == "state_city_block")
        return ok({{"data",
                    {{{"state_id", "1"},
                      {"state_name", "Maharashtra"},
                      {"cities",
                       {{{"city_id", "1"},
                         {"city_name", "Pune"},
                         {"localities", {{{"block_id", "1"}, {"block_name", "Baner"}}}}}}}}}}});
    if (path == "dealer_block" || path == "get_office") {
        // The same place is returned whatever area is asked for. The location type is echoed from
        // the request and is empty when none was sent.
        Json dealer = {{"id", "1"},
                       {"location_type", field(q, "location_type")},
                       {"title", path == "get_office" ? "Talvero Office" : "Talvero Showroom"},
                       {"cont_person", "A. Demo"},
                       {"email", "showroom@example.com"},
                       {"phone", "+91 20 0000 0000"},
                       {"file_name", picture("showroom.png")},
                       {"address", "1 Demo Road"},
                       {"country", "India"},
                       {"state_id", "1"},
                       {"city_id", "1"},
                       {"block_id", "1"},
                       {"state_name", "Maharashtra"},
                       {"city_name", "Pune"},
                       {"block_name", "Baner"},
                       {"latitude", "18.56"},
                       {"longitude", "73.78"},
                       {"status", "1"},
                       {"location_name", "Baner"}};
        // The array is spelled out because braces around a single Json value can be taken as a
        // copy of it and not as a list.
        return ok({{"data", Json::array({dealer})}});
    }
    // A service name without a branch is answered as JSON with status false, unlike a path outside
    // the services folder, which gets a 404.
    return Reply::refusal("Unknown service");
}

} // namespace talvero::peer
