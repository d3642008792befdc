// Reading an action asset from its JSON text. The text comes from a file anyone can edit, so
// every field is checked for presence and type before use and nothing here throws.
#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControlPath.h"

namespace eng {

namespace detail {

using Json = nlohmann::json;

// Checks fields for one asset and remembers the first failure and the ids seen so far. The checks
// return false on failure, so callers can chain them and stop at the first one. One reader has to
// serve the whole asset, or repeated ids in different maps would go unnoticed.
class FieldReader {
public:
    // Empty as long as nothing has failed; ReadSchemes relies on this to tell a missing list from
    // a bad one.
    std::string error;

    // The result is false in every case, so a check can report and return in one statement. A
    // failure in the third action of the first map reads: maps[0].actions[2]: "name" is missing.
    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // A missing optional field leaves out as it was, so the default of the member stands. A JSON
    // null is present but not a text, and so fails even for an optional field.
    bool Text(const Json& obj, const char* key, const std::string& where, std::string& out, bool required,
              bool allowEmpty = true) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? Fail(where, std::string("\"") + key + "\" is missing") : true;
        if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" is not a text");
        out = it->get_ref<const std::string&>();
        if (!allowEmpty && out.empty()) return Fail(where, std::string("\"") + key + "\" is empty");
        return true;
    }

    // Flags are optional and keep their default when missing. The number 1 and the text "true" are
    // both refused.
    bool Flag(const Json& obj, const char* key, const std::string& where, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" is not true or false");
        out = it->get<bool>();
        return true;
    }

    // The array under key, or nullptr: missing (an error when required) or not an array.
    const Json* List(const Json& obj, const char* key, const std::string& where, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(where, std::string("\"") + key + "\" is missing");
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(where, std::string("\"") + key + "\" is not a list");
            return nullptr;
        }
        return &*it;
    }

    bool Object(const Json& value, const std::string& where) {
        return value.is_object() ? true : Fail(where, "is not an object");
    }

    // Ids are unique within the whole asset.
    bool UniqueId(const std::string& id, const std::string& where) {
        // Case and one pair of braces are ignored: "{AB-1}" and "ab-1" both become ab-1 and count
        // as the same id.
        std::string bare = InputControlPath::ToLower(id);
        // The size test also keeps front() and back() from being called on an empty text.
        if (bare.size() >= 2 && bare.front() == '{' && bare.back() == '}') bare = bare.substr(1, bare.size() - 2);
        if (!ids_.insert(bare).second) return Fail(where, "the id \"" + id + "\" is used twice");
        return true;
    }

private:
    // Ids in lower case without braces; maps, actions and bindings share this one set.
    std::set<std::string> ids_;
};

// Fills the private members of the asset and its parts as their friend. Build reads the maps, each
// with its actions and bindings, then the schemes, and calls Link at the end to join bindings to
// actions. Any failure on the way gives up the whole asset.
struct InputAssetBuilder {
    // Ignores case, and leaves type untouched when the text is unknown.
    static bool ReadType(const std::string& text, InputActionType& type) {
        std::string t = InputControlPath::ToLower(text);
        if (t == "button") type = InputActionType::Button;
        else if (t == "value") type = InputActionType::Value;
        else if (t == "passthrough") type = InputActionType::PassThrough;
        else return false;
        return true;
    }

    static std::unique_ptr<InputAction> ReadAction(FieldReader& r, const Json& j, const std::string& where) {
        if (!r.Object(j, where)) return nullptr;
        // The constructor is private, so std::make_unique could not call it.
        std::unique_ptr<InputAction> a(new InputAction());
        std::string type;
        if (!r.Text(j, "name", where, a->name_, true, false) || !r.Text(j, "id", where, a->id_, true, false) ||
            !r.Text(j, "type", where, type, true) || !r.Text(j, "expectedControlType", where, a->expectedControlType_, false) ||
            !r.Text(j, "processors", where, a->processors_, false) ||
            !r.Text(j, "interactions", where, a->interactions_, false) ||
            !r.Flag(j, "initialStateCheck", where, a->initialStateCheck_) || !r.UniqueId(a->id_, where))
            return nullptr;
        // An empty type text passes the check above and is refused here as unknown.
        if (!ReadType(type, a->type_)) {
            r.Fail(where, "the action type \"" + type + "\" is unknown");
            return nullptr;
        }
        return a;
    }

    // The path and the action must be present but may be empty. Object has to come first in the
    // chain, since the other checks look up keys in j.
    static bool ReadBinding(FieldReader& r, const Json& j, const std::string& where, InputBinding& b) {
        return r.Object(j, where) && r.Text(j, "id", where, b.id, true, false) && r.Text(j, "path", where, b.path, true) &&
               r.Text(j, "action", where, b.action, true) && r.Text(j, "name", where, b.name, false) &&
               r.Text(j, "interactions", where, b.interactions, false) &&
               r.Text(j, "processors", where, b.processors, false) && r.Text(j, "groups", where, b.groups, false) &&
               r.Flag(j, "isComposite", where, b.isComposite) &&
               r.Flag(j, "isPartOfComposite", where, b.isPartOfComposite) && r.UniqueId(b.id, where);
    }

    static std::unique_ptr<InputActionMap> ReadMap(FieldReader& r, const Json& j, const std::string& where,
                                                   InputActionAsset* asset) {
        if (!r.Object(j, where)) return nullptr;
        std::unique_ptr<InputActionMap> m(new InputActionMap());
        // The address stays valid: Build creates the asset on the heap before reading maps, and
        // later only its unique_ptr moves.
        m->asset_ = asset;
        if (!r.Text(j, "name", where, m->name_, true, false) || !r.Text(j, "id", where, m->id_, true, false) ||
            !r.UniqueId(m->id_, where))
            return nullptr;
        const Json* actions = r.List(j, "actions", where, true);
        // Both lists must be present, though either may be empty. Bindings are not looked for once
        // actions has failed, as only the first error is kept.
        const Json* bindings = actions ? r.List(j, "bindings", where, true) : nullptr;
        if (!actions || !bindings) return nullptr;

        std::set<std::string> names;
        for (size_t i = 0; i < actions->size(); ++i) {
            std::string at = where + ".actions[" + std::to_string(i) + "]";
            auto a = ReadAction(r, (*actions)[i], at);
            if (!a) return nullptr;
            // Compared without case, so "Jump" and "jump" clash. The set is made anew for each
            // map, so two maps may both have a "Jump".
            if (!names.insert(InputControlPath::ToLower(a->name_)).second) {
                r.Fail(at, "the action name \"" + a->name_ + "\" is used twice");
                return nullptr;
            }
            a->map_ = m.get();
            // The plain pointer has to be taken before the move below, which leaves a empty.
            m->actionList_.push_back(a.get());
            m->actions_.push_back(std::move(a));
        }
        for (size_t i = 0; i < bindings->size(); ++i) {
            InputBinding b;
            if (!ReadBinding(r, (*bindings)[i], where + ".bindings[" + std::to_string(i) + "]", b)) return nullptr;
            // Bindings stay with the map for now; Link hands them to the actions once everything
            // has been read.
            m->bindings_.push_back(std::move(b));
        }
        return m;
    }

    static bool ReadSchemes(FieldReader& r, const Json& root, std::vector<InputControlScheme>& out) {
        const Json* schemes = r.List(root, "controlSchemes", "", false);
        // No list and no error means the key is missing, which is allowed; an error means it held
        // something other than a list.
        if (!schemes) return r.error.empty();
        for (size_t i = 0; i < schemes->size(); ++i) {
            std::string where = "controlSchemes[" + std::to_string(i) + "]";
            const Json& j = (*schemes)[i];
            InputControlScheme s;
            if (!r.Object(j, where) || !r.Text(j, "name", where, s.name, true, false) ||
                !r.Text(j, "bindingGroup", where, s.bindingGroup, false))
                return false;
            const Json* devices = r.List(j, "devices", where, false);
            // A missing devices list is fine and skips the loop below, but one of the wrong type
            // also comes back as nullptr and shows only in the error.
            if (!r.error.empty()) return false;
            for (size_t k = 0; devices && k < devices->size(); ++k) {
                std::string dw = where + ".devices[" + std::to_string(k) + "]";
                InputControlScheme::DeviceRequirement d;
                const Json& dj = (*devices)[k];
                if (!r.Object(dj, dw) || !r.Text(dj, "devicePath", dw, d.devicePath, true) ||
                    !r.Flag(dj, "isOptional", dw, d.isOptional) || !r.Flag(dj, "isOR", dw, d.isOR))
                    return false;
                s.devices.push_back(std::move(d));
            }
            out.push_back(std::move(s));
        }
        return true;
    }

    // Hands each binding to its action and gathers the asset-wide lists.
    static void Link(InputActionAsset& asset, const std::string& label) {
        // Gathered over all maps so that the asset gets a single warning, however many entries use
        // these features.
        bool unsupported = false;
        // Limits how many unmatched bindings are logged one by one; those left over are reported
        // as a count after the loop.
        LimitedWarnings unmatched;
        for (InputActionMap* m : asset.mapList_) {
            for (InputAction* a : m->actionList_) {
                asset.actions_.push_back(a);
                unsupported = unsupported || !a->interactions_.empty() || !a->processors_.empty();
            }
            for (const InputBinding& b : m->bindings_) {
                asset.bindings_.push_back(b);
                // Pushed together with the binding, since FindBinding uses one index for both
                // lists.
                asset.bindingOwners_.push_back(m);
                unsupported = unsupported || b.isComposite || b.isPartOfComposite || !b.interactions.empty() ||
                              !b.processors.empty();
                // A binding that names no action stays in the lists of the map and the asset, and
                // gives no warning.
                if (b.action.empty()) continue;
                // The action gets a copy of its own, and it is this copy that its control lookup
                // reads. A binding without a match is reported but does not make the asset fail.
                if (InputAction* a = m->FindAction(b.action))
                    a->bindings_.push_back(b);
                else if (unmatched.Next())
                    Log::Warning("Input actions \"{}\": the binding \"{}\" of map \"{}\" names no action \"{}\"",
                                 SafeLogText(label), SafeLogText(b.path), SafeLogText(m->name_), SafeLogText(b.action));
            }
        }
        if (unmatched.unshown() > 0)
            Log::Warning("Input actions \"{}\": {} more bindings name no action", SafeLogText(label), unmatched.unshown());
        if (unsupported)
            Log::Warning("Input actions \"{}\": composites, interactions and processors are kept but not applied",
                         SafeLogText(label));
    }

    static std::unique_ptr<InputActionAsset> Build(const Json& root, std::string& label, std::string& error) {
        FieldReader r;
        std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
        // The reader ends with this method, so its error is copied out for the caller to log. The
        // partly built asset is freed on the way out.
        auto fail = [&]() -> std::unique_ptr<InputActionAsset> {
            error = r.error;
            return nullptr;
        };
        if (!r.Object(root, "the text") || !r.Text(root, "name", "", asset->name_, true, false)) return fail();
        // label belongs to the caller, so from here on even a failure is logged under the name of
        // the asset. A name passed in by the caller is kept.
        if (label.empty()) label = asset->name_;
        const Json* maps = r.List(root, "maps", "", true);
        if (!maps) return fail();
        std::set<std::string> names;
        for (size_t i = 0; i < maps->size(); ++i) {
            std::string where = "maps[" + std::to_string(i) + "]";
            auto m = ReadMap(r, (*maps)[i], where, asset.get());
            if (!m) return fail();
            // Map names must differ in more than case, because FindActionMap ignores case and
            // would only ever reach the first.
            if (!names.insert(InputControlPath::ToLower(m->name_)).second) {
                r.Fail(where, "the map name \"" + m->name_ + "\" is used twice");
                return fail();
            }
            // maps_ owns the map and mapList_ only points to it. The map itself stays in place
            // when either vector grows.
            asset->mapList_.push_back(m.get());
            asset->maps_.push_back(std::move(m));
        }
        if (!ReadSchemes(r, root, asset->controlSchemes_)) return fail();
        // Runs after the last check, so its warnings appear only for an asset that was accepted,
        // and mapList_ is complete.
        Link(*asset, label);
        return asset;
    }
};

}  // namespace detail

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view assetName) {
    // label, error and asset are declared outside the try because the log call after it needs
    // them, whichever way the reading failed.
    std::string label(assetName);
    std::string error;
    std::unique_ptr<InputActionAsset> asset;
    try {
        std::string why;
        if (auto root = ParseJsonLimited(text, &why))
            asset = detail::InputAssetBuilder::Build(*root, label, error);
        else
            error = "the text is not valid JSON: " + why;
    } catch (const std::exception& e) {
        // Exceptions from parsing or building, such as a failed allocation, end up as a logged
        // error and a nullptr like other failures.
        error = e.what();
        asset = nullptr;
    }
    if (!asset) Log::Error("Input actions \"{}\" could not be read: {}", SafeLogText(label), SafeLogText(error, 400));
    return asset;
}

}  // namespace eng
