#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/display/group.hpp"

namespace pellvane {

/// What a switch hands to the next scene: nothing, or one record of a type that sender and receiver agree on.
class SceneParams {
public:
    SceneParams() = default;
    template <class Record>
    requires(!std::is_same_v<Record, SceneParams>) SceneParams(Record record)
        : box_(std::make_shared<BoxOf<Record>>(std::move(record))) {}

    /// Null when there is no record, or one of another type.
    template <class Record>
    const Record* find() const {
        const auto* box = dynamic_cast<const BoxOf<Record>*>(box_.get());
        return box ? &box->record : nullptr;
    }

    /// The record, or a default one.
    template <class Record>
    Record get() const {
        const Record* record = find<Record>();
        return record ? *record : Record{};
    }

private:
    struct Box {
        virtual ~Box() = default;
    };
    template <class Record>
    struct BoxOf final : Box {
        explicit BoxOf(Record content) : record(std::move(content)) {}
        Record record;
    };

    std::shared_ptr<const Box> box_;
};

/// One screen. It is made when first shown and kept from then on; while hidden, its view is neither drawn nor touched,
/// but its timers and tweens run on. Keep what lasts for one visit in one object, made at show and dropped at hide.
class Scene {
public:
    explicit Scene(Group& view) : view_(&view) {}
    virtual ~Scene() = default;

    Group& view() const { return *view_; }

    virtual void will_show(const SceneParams&) {}
    virtual void did_show(const SceneParams&) {}
    virtual void will_hide() {}
    virtual void did_hide() {}
    /// For overlays to call on the scene beneath them.
    virtual void pause() {}
    virtual void resume() {}

private:
    Ref<Group> view_;
};

/// The named scenes and the overlay. Requests are carried out, in order, once the input event, or the step's timers and
/// tweens, that made them have been dispatched, so a scene is never hidden under its own callback.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Group& view)>;

    explicit Scenes(Engine& engine);
    ~Scenes();

    void add(std::string name, Factory factory);
    bool has(const std::string& name) const { return entries_.contains(name); }

    /// Takes down the overlay, hides the current scene and shows the named one, which may be the same. With `fade_in`
    /// the new view comes up from nothing over that time.
    void go_to(std::string name, SceneParams params = {}, Ms fade_in = 0ms);
    /// Shows a scene over the current one, which no touch or tap then reaches. It replaces any other overlay.
    void show_overlay(std::string name, SceneParams params = {});
    void hide_overlay();

    /// Empty while there is none.
    const std::string& current_name() const { return current_; }
    const std::string& overlay_name() const { return overlay_; }
    /// The scene on screen, which is the parent of the overlay; null while there is none.
    Scene* current() const { return find(current_); }
    /// Null until that scene has been made.
    Scene* find(const std::string& name) const;

    /// Sent once a scene (not an overlay) has been shown.
    Signal<const std::string&> switched;

private:
    friend class Engine;

    struct Entry {
        Factory factory;
        std::unique_ptr<Scene> scene;
    };

    void run_requests();
    void clear();
    bool known(const std::string& name) const;
    void show(const std::string& name, const SceneParams& params);
    void hide(const std::string& name);
    void take_down_overlay();

    Engine& engine_;
    Ref<Group> layer_;
    Ref<DisplayObject> shield_;
    std::map<std::string, Entry> entries_;
    std::deque<Callback> requests_;
    std::string current_;
    std::string overlay_;
    bool switching_ = false;
};

}  // namespace pellvane
