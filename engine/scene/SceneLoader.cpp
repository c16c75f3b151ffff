/*
 * Turns scene JSON into a Scene in two passes. The first builds objects, components and template
 * instances and records ids and field values; the second, applyFields(), writes the fields once
 * the ids are known, so a reference may name an object that comes later in the file. Builder does
 * this for scenes, for template checks and for instantiation. SceneBuild runs it as a state
 * machine, Parse, Roots, Done, which the caller advances with step() and empties with take(). A
 * scene is handed out only when no error was found.
 */
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/core/JsonText.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

using nlohmann::json;

// Roots have depth 0, so 64 levels below them are allowed. Entering a template adds a level as
// well.
constexpr int kMaxDepth = 64;
// Templates holding several copies of the next grow exponentially; a scene this large is a
// mistake, so the load stops before it eats the memory.
constexpr std::size_t kMaxObjects = 100'000;

// Ids are scoped: a template instance sees its own ids first, then the scene's.
struct Scope {
  // The scope in which the instance was placed; null for the outermost one, where the search ends.
  Scope* outer = nullptr;
  std::map<std::string, SceneObject*, std::less<>> ids;
};

// A block of field values waiting for applyFields(). fields points into parsed JSON and scope into
// storage held elsewhere, so both must stay alive and in place until then. The file is copied
// because files_ has moved on by that time.
struct PendingFields {
  Component* component;
  const TypeDescription* type;
  const json* fields;
  Scope* scope;
  std::string file;
  std::string objectPath;
};

// Call buildObject() for each root, then applyFields(), then checkRequiredFields() if wanted.
// Object count, queued fields and errors add up over the calls.
class Builder final : public FieldContext {
 public:
  // The lookup is kept by reference and must outlive the builder.
  Builder(std::string file, bool collectAll, const SceneLoader::TemplateLookup& shared)
      : collectAll_(collectAll), shared_(shared) {
    files_.push_back(std::move(file));
  }

  std::vector<LoadError> errors;
  std::map<std::string, std::shared_ptr<SceneTemplate>, std::less<>> localTemplates;

  // With collectAll this stays false whatever was found, so callers carry on and gather more
  // errors; otherwise the first error makes them all unwind.
  bool failed() const { return !errors.empty() && !collectAll_; }

  void fail(const std::string& path, const std::string& field, const std::string& message) {
    // The top of files_ is the file being read, so an error inside a template names the template's
    // file, not the scene that uses it.
    errors.push_back(LoadError{files_.back(), path, field, message});
  }

  /// Builds the tree under `j` into `scene`; the root or nullptr.
  SceneObject* buildObject(const json& j, SceneObject* parent, Scope& scope, Scene& scene, int depth,
                           const std::string& parentPath) {
    // Used for errors raised before the name is known, for example "Root/?".
    const std::string fallbackPath = parentPath.empty() ? "?" : parentPath + "/?";
    if (failed()) return nullptr;
    if (built_ >= kMaxObjects) {
      // Reported once even when collecting: at 100,000 the error is added and built_ becomes
      // 100,001, so later calls return silently.
      if (built_ == kMaxObjects) fail(fallbackPath, "", "more than " + std::to_string(kMaxObjects) + " objects");
      built_ = kMaxObjects + 1;
      return nullptr;
    }
    if (depth > kMaxDepth) {
      fail(fallbackPath, "", "objects nested deeper than " + std::to_string(kMaxDepth));
      return nullptr;
    }
    if (!j.is_object()) {
      fail(fallbackPath, "", kindError("an object", j));
      return nullptr;
    }
    std::string name = "Object";
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) {
        fail(fallbackPath, "name", kindError("a text", *it));
        return nullptr;
      }
      name = it->get<std::string>();
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    SceneObject* object = nullptr;
    if (auto t = j.find("template"); t != j.end()) {
      object = buildInstance(j, *t, parent, scope, scene, depth, parentPath, path);
    } else {
      object = buildPlain(j, parent, scope, scene, depth, path);
    }
    if (!object) return nullptr;

    // An instance's id enters the scope it was placed in, while the id of the template's root has
    // already gone into the inner scope through the nested call. On a duplicate the first object
    // keeps the id.
    if (auto id = j.find("id"); id != j.end()) {
      if (!id->is_string() || id->get<std::string>().empty()) {
        fail(path, "id", kindError("a non-empty text", *id));
      } else if (!scope.ids.emplace(id->get<std::string>(), object).second) {
        fail(path, "id", "duplicate id '" + id->get<std::string>() + "'");
      }
    }
    return object;
  }

  // Applies the queued blocks in the order they were recorded. A template's own values therefore
  // come before the instance's "set": a speed of 5 in the template and 8 in "set" ends as 8.
  void applyFields() {
    for (const PendingFields& p : pending_) {
      if (failed()) return;
      // Id lookup and error reports both depend on where the values were written, so scope and
      // file are taken from the entry.
      scope_ = p.scope;
      files_.push_back(p.file);
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        const std::string fieldName = p.type->name + "." + it.key();
        const FieldInfo* f = p.type->field(it.key());
        // Marked before the value is read, so a bad value is not reported a second time as
        // missing. Null does not count as set.
        if (f && f->required && !it.value().is_null()) provided_.emplace(p.component, f);
        if (!f) {
          fail(p.objectPath, fieldName, "unknown field");
        } else if (std::string err = f->read(*p.component, it.value(), *this); !err.empty()) {
          fail(p.objectPath, fieldName, err);
        }
        // Leaves the inner loop only, so that files_ is popped before the outer loop returns.
        if (failed()) break;
      }
      files_.pop_back();
    }
    pending_.clear();
  }

  /// Reports every required field that no scene data set (after applyFields).
  void checkRequiredFields() {
    // provided_ is keyed by the address of the FieldInfo, so field() has to return pointers into
    // the same list that is walked here. Errors are added directly because fail() would name the
    // current file.
    for (const CreatedComponent& c : created_) {
      for (const FieldInfo& f : c.type->fields) {
        if (f.required && !provided_.count({c.component, &f})) {
          errors.push_back(LoadError{c.file, c.objectPath, c.type->name + "." + f.name, "required reference is not set"});
        }
      }
    }
  }

  // FieldContext
  SceneObject* resolveObject(const std::string& id, std::string& error) override {
    // Searching from the inside out lets two instances of one template use the same ids, each
    // finding its own objects.
    for (Scope* s = scope_; s; s = s->outer) {
      if (auto it = s->ids.find(id); it != s->ids.end()) return it->second;
    }
    error = "no object with id '" + id + "'";
    return nullptr;
  }

  const SceneTemplate* resolveTemplate(const std::string& name, std::string& error) override {
    if (const SceneTemplate* t = findTemplate(name)) return t;
    error = "no template named '" + name + "'";
    return nullptr;
  }

  // Checks the complete binding at load time, so a wrong target, operation or argument becomes a
  // load error. It needs the target's components to be attached already, which holds during
  // applyFields(). On an error out may be partly filled and must not be used.
  std::string readBinding(const json& v, EventBinding& out) override {
    if (!v.is_object()) return kindError("a binding object", v);
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& k = it.key();
      if (k != "target" && k != "component" && k != "operation" && k != "argument") {
        return "unknown key '" + k + "'";
      }
    }
    auto target = v.find("target");
    auto component = v.find("component");
    auto operation = v.find("operation");
    if (target == v.end() || !target->is_string()) return "needs \"target\": an object id";
    if (component == v.end() || !component->is_string()) return "needs \"component\": a type name";
    if (operation == v.end() || !operation->is_string()) return "needs \"operation\": a name";
    std::string err;
    SceneObject* t = resolveObject(target->get<std::string>(), err);
    if (!t) return err;
    out.target = t;
    const std::string typeName = component->get<std::string>();
    const std::string opName = operation->get<std::string>();
    ValueKind kind = ValueKind::None;
    // This name addresses the object itself and is tested first, so a component type registered
    // under it could not be reached here.
    if (typeName == "GameObject") {
      const ObjectOperation* op = findObjectOperation(opName);
      if (!op) return "GameObject has no operation '" + opName + "'";
      out.objectCall = op->call;
      kind = op->argument;
    } else {
      const TypeDescription* type = ComponentRegistry::global().find(typeName);
      if (!type) return "unknown component type '" + typeName + "'";
      const OperationInfo* op = type->operation(opName);
      if (!op) return typeName + " has no operation '" + opName + "'";
      // A known type is not enough; the target must carry such a component for the operation to
      // act on.
      const bool present = std::any_of(t->components().begin(), t->components().end(),
                                       [&](const auto& c) { return type->isInstance(*c); });
      if (!present) return "object '" + t->name() + "' has no " + typeName;
      out.type = type;
      out.operation = op;
      kind = op->argument;
    }
    auto arg = v.find("argument");
    // The operation decides the argument's kind. A needless argument is refused, not ignored.
    if (kind == ValueKind::None) {
      if (arg != v.end()) return opName + " takes no argument";
      return {};
    }
    if (arg == v.end()) return opName + " needs an argument (" + valueKindName(kind) + ")";
    switch (kind) {
      case ValueKind::Int:
        if (!isIntValue(*arg)) return kindError("an integer argument", *arg);
        out.argument = Argument::ofInt(arg->get<int>());
        break;
      case ValueKind::Float:
        if (!isFloatValue(*arg)) return kindError("a number argument", *arg);
        out.argument = Argument::ofFloat(arg->get<float>());
        break;
      case ValueKind::Bool:
        if (!arg->is_boolean()) return kindError("true or false", *arg);
        out.argument = Argument::ofBool(arg->get<bool>());
        break;
      case ValueKind::Text:
        if (!arg->is_string()) return kindError("a text argument", *arg);
        out.argument = Argument::ofText(arg->get<std::string>());
        break;
      case ValueKind::Object: {
        std::string id;
        bool isNull = false;
        if (std::string e = readReferenceId(*arg, id, isNull); !e.empty()) return e;
        SceneObject* o = nullptr;
        // Null is a legal argument and passes no object; only an id that is given has to resolve.
        if (!isNull && !(o = resolveObject(id, err))) return err;
        out.argument = Argument::ofObject(o);
        break;
      }
      case ValueKind::None: break;
    }
    return {};
  }

  const SceneTemplate* findTemplate(std::string_view name) const {
    if (auto it = localTemplates.find(name); it != localTemplates.end()) return it->second.get();
    return shared_ ? shared_(name) : nullptr;
  }

 private:
  // Absent keys leave the transform as it is, so an instance can move a template's root and keep
  // its rotation and scale.
  bool readTransform(const json& j, SceneObject& o, const std::string& path) {
    glm::vec3 v;
    for (const char* key : {"position", "rotation", "scale"}) {
      auto it = j.find(key);
      if (it == j.end()) continue;
      if (std::string err = FieldCodec<glm::vec3>::read(*it, v, *this); !err.empty()) {
        fail(path, key, err);
        return false;
      }
      // The first letter tells the three keys apart; another key starting with p, r or s would
      // need a full comparison.
      if (key[0] == 'p') o.transform().setLocalPosition(v);
      if (key[0] == 'r') o.transform().setLocalEulerAngles(v);
      if (key[0] == 's') o.transform().setLocalScale(v);
    }
    return true;
  }

  // Also run on a template's root with the instance's keys. Only keys that are present are
  // written, so an instance overrides just what it names.
  bool readHeader(const json& j, SceneObject& o, const std::string& path) {
    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string()) return fail(path, "tag", kindError("a text", *it)), false;
      o.setTag(it->get<std::string>());
    }
    if (auto it = j.find("layer"); it != j.end()) {
      if (!isIntValue(*it)) return fail(path, "layer", kindError("an integer", *it)), false;
      o.setLayer(it->get<int>());
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean()) return fail(path, "active", kindError("true or false", *it)), false;
      o.setActive(it->get<bool>());
    }
    // The type needs no check, as buildObject() has already refused a name that is not text.
    if (auto it = j.find("name"); it != j.end()) o.setName(it->get<std::string>());
    return readTransform(j, o, path);
  }

  // Returns false only when the first error ends the build. When collecting, each unknown key is
  // reported and the object is still built.
  bool checkKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& path) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; })) {
        fail(path, it.key(), "unknown key");
        if (failed()) return false;
      }
    }
    return true;
  }

  void buildChildren(const json& j, SceneObject& o, Scope& scope, Scene& scene, int depth, const std::string& path) {
    auto children = j.find("children");
    if (children == j.end()) return;
    if (!children->is_array()) {
      fail(path, "children", kindError("a list of objects", *children));
      return;
    }
    // A child that cannot be built is left out and its siblings still follow when collecting;
    // otherwise each further call returns at once.
    for (const json& child : *children) buildObject(child, &o, scope, scene, depth + 1, path);
  }

  SceneObject* newObject(SceneObject* parent, Scene& scene) {
    // Counting here makes an instance weigh as many objects as its template expands to.
    ++built_;
    // The scene owns the object from now on; scopes, queued fields and callers hold plain pointers
    // that are good only as long as it lives.
    SceneObject& o = scene.adopt(std::make_unique<SceneObject>());
    if (parent) o.transform().setParent(&parent->transform(), false);
    return &o;
  }

  SceneObject* buildPlain(const json& j, SceneObject* parent, Scope& scope, Scene& scene, int depth,
                          const std::string& path) {
    if (!checkKeys(j, {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                       "children"},
                   path)) {
      return nullptr;
    }
    SceneObject* o = newObject(parent, scene);
    // When collecting, a bad header value does not stop the components and children from being
    // read for their errors.
    if (!readHeader(j, *o, path) && failed()) return nullptr;
    if (auto comps = j.find("components"); comps != j.end()) {
      if (!comps->is_array()) {
        fail(path, "components", kindError("a list of components", *comps));
      } else {
        for (const json& c : *comps) {
          addComponent(c, *o, scope, path);
          if (failed()) return nullptr;
        }
      }
    }
    buildChildren(j, *o, scope, scene, depth, path);
    return failed() ? nullptr : o;
  }

  // Attaches the component at once but only queues its fields, since they may refer to objects not
  // built yet. Type and keys are checked before create(), so an entry refused for them attaches
  // nothing.
  void addComponent(const json& c, SceneObject& o, Scope& scope, const std::string& path) {
    if (!c.is_object()) return fail(path, "components", kindError("a component object", c));
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) return fail(path, "components", "a component needs \"type\"");
    const std::string typeName = type->get<std::string>();
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields") {
        return fail(path, typeName + "." + it.key(), "unknown key (expected type, enabled, fields)");
      }
    }
    const TypeDescription* d = ComponentRegistry::global().find(typeName);
    if (!d) return fail(path, typeName, "unknown component type '" + typeName + "'");
    Component& comp = o.attachComponent(d->create(), d->hookMask, d);
    created_.push_back(CreatedComponent{&comp, d, files_.back(), path});
    if (auto en = c.find("enabled"); en != c.end()) {
      if (!en->is_boolean()) return fail(path, typeName + ".enabled", kindError("true or false", *en));
      comp.setEnabled(en->get<bool>());
    }
    if (auto fields = c.find("fields"); fields != c.end()) {
      if (!fields->is_object()) return fail(path, typeName + ".fields", kindError("an object of field values", *fields));
      // The address is that of the JSON node, not of the local iterator, so it stays good after
      // this call.
      pending_.push_back(PendingFields{&comp, d, &*fields, &scope, files_.back(), path});
    }
  }

  // Expands the template where the instance stands, then lays the instance's own keys over the
  // root it got back. Only the nested buildObject() call runs with the template's file and name on
  // the stacks; what follows is reported against the file that placed the instance.
  SceneObject* buildInstance(const json& j, const json& templateName, SceneObject* parent, Scope& scope,
                             Scene& scene, int depth, const std::string& parentPath, const std::string& path) {
    if (!checkKeys(j, {"template", "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "set",
                       "children"},
                   path)) {
      return nullptr;
    }
    if (!templateName.is_string()) {
      fail(path, "template", kindError("a template name", templateName));
      return nullptr;
    }
    const std::string tname = templateName.get<std::string>();
    const SceneTemplate* t = findTemplate(tname);
    if (!t) {
      fail(path, "template", "no template named '" + tname + "'");
      return nullptr;
    }
    // The stack holds the templates being expanded right now. A containing B containing A is
    // refused, while two copies of A side by side are fine.
    if (std::find(templateStack_.begin(), templateStack_.end(), tname) != templateStack_.end()) {
      fail(path, "template", "template '" + tname + "' contains itself");
      return nullptr;
    }
    templateStack_.push_back(tname);
    files_.push_back(t->file);
    // Held by pointer so that its address survives growth of scopes_; queued fields refer to it
    // until applyFields().
    scopes_.push_back(std::make_unique<Scope>());
    Scope& inner = *scopes_.back();
    inner.outer = &scope;
    // The template's root takes the instance's place under parent, so the instance adds no object
    // of its own.
    SceneObject* root = buildObject(t->object, parent, inner, scene, depth + 1, parentPath);
    // Both stacks are popped before the null check, so a failed template leaves them balanced.
    files_.pop_back();
    templateStack_.pop_back();
    if (!root) return nullptr;

    if (!readHeader(j, *root, path) && failed()) return nullptr;
    if (auto set = j.find("set"); set != j.end()) {
      if (!set->is_object()) {
        fail(path, "set", kindError("{\"Component\": {\"field\": value}}", *set));
        return nullptr;
      }
      for (auto it = set->begin(); it != set->end(); ++it) {
        const TypeDescription* d = ComponentRegistry::global().find(it.key());
        Component* target = nullptr;
        // Takes the first match on the root; a second component of the same type, or one on a
        // child of the template, cannot be reached through "set".
        for (const auto& c : root->components()) {
          if (d && d->isInstance(*c)) {
            target = c.get();
            break;
          }
        }
        if (!d || !target) {
          fail(path, "set." + it.key(), "the template's root has no component '" + it.key() + "'");
        } else if (!it.value().is_object()) {
          fail(path, "set." + it.key(), kindError("an object of field values", it.value()));
        } else {
          // With the inner scope these values can name objects inside the template as well as
          // those around the instance.
          pending_.push_back(PendingFields{target, d, &it.value(), &inner, files_.back(), path});
        }
        if (failed()) return nullptr;
      }
    }
    // Children added by the instance use the outer scope, so the surrounding objects can refer to
    // their ids.
    buildChildren(j, *root, scope, scene, depth, path);
    return failed() ? nullptr : root;
  }

  bool collectAll_;
  const SceneLoader::TemplateLookup& shared_;
  std::vector<std::string> files_;
  std::vector<std::string> templateStack_;
  std::vector<PendingFields> pending_;
  std::vector<std::unique_ptr<Scope>> scopes_;
  Scope* scope_ = nullptr;
  std::size_t built_ = 0;
  struct CreatedComponent {
    Component* component;
    const TypeDescription* type;
    std::string file;
    std::string objectPath;
  };
  std::vector<CreatedComponent> created_;
  std::set<std::pair<Component*, const FieldInfo*>> provided_;
};

std::shared_ptr<SceneTemplate> readTemplateEntry(const json& entry, const std::string& file, std::vector<LoadError>& errors) {
  // The order matters: operator[] on a const json must not be given a missing key, so contains()
  // comes first. The shape of "object" is checked only when it is built.
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("object")) {
    errors.push_back(LoadError{file, "", "templates", "a template needs \"name\" (text) and \"object\""});
    return nullptr;
  }
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() != "name" && it.key() != "object") {
      errors.push_back(LoadError{file, entry["name"].get<std::string>(), it.key(), "unknown key in template"});
      return nullptr;
    }
  }
  auto t = std::make_shared<SceneTemplate>();
  t->name = entry["name"].get<std::string>();
  t->file = file;
  t->object = entry["object"];
  return t;
}

bool parseJson(std::string_view text, const std::string& file, json& out, std::vector<LoadError>& errors) {
  std::string error;
  if (parseJsonText(text, out, error)) return true;
  errors.push_back(LoadError{file, "", "", error});
  return false;
}

// Builds a template alone into a scratch scene; its own ids only.
std::vector<LoadError> buildTemplateAlone(const SceneTemplate& t, const SceneLoader::TemplateLookup& lookup,
                                          bool collectAll) {
  // Only the errors are wanted, and the scratch scene is dropped. Required fields are not checked,
  // as an instance may still supply them through "set".
  Builder b(t.file, collectAll, lookup);
  Scene scratch(t.name, -1);
  Scope scope;
  b.buildObject(t.object, nullptr, scope, scratch, 0, "");
  b.applyFields();
  return std::move(b.errors);
}

// Objects in the tree under `j` as the file writes it (a template instance counts as one).
std::size_t countObjects(const json& j) {
  // An entry that is not an object counts as 1 too. parse() and buildRoots() add up the same
  // counts, so progress reaches the total: a root with two children, one having a child itself,
  // gives 4.
  std::size_t n = 1;
  if (!j.is_object()) return n;
  if (auto children = j.find("children"); children != j.end() && children->is_array()) {
    for (const json& c : *children) n += countObjects(c);
  }
  return n;
}

}  // namespace

// Must stay at one address: lookup captures this, builder refers to lookup, and objects points
// into doc. SceneBuild therefore holds it through a pointer.
struct SceneBuild::State {
  enum class Stage { Parse, Roots, Done };

  State(std::string t, std::string f, std::string name, int index, SceneLoader::TemplateLookup shared, bool all)
      : text(std::move(t)),
        file(std::move(f)),
        sceneName(std::move(name)),
        buildIndex(index),
        sharedTemplates(std::move(shared)),
        collectAll(all),
        lookup([this](std::string_view n) -> const SceneTemplate* {
          // A template of the scene's own hides a shared one with the same name.
          if (auto it = locals.find(n); it != locals.end()) return it->second.get();
          return sharedTemplates ? sharedTemplates(n) : nullptr;
        }),
        builder(file, collectAll, lookup) {}

  // Everything up to the first root object: the document, its keys and its own templates.
  void parse() {
    stage = Stage::Done;  // unless everything below holds
    if (!parseJson(text, file, doc, result.errors)) return;
    // The text is not needed again, so a load spread over many steps does not have to carry it
    // along.
    text = std::string();
    if (!doc.is_object()) {
      result.errors.push_back(LoadError{file, "", "", kindError("an object with \"objects\"", doc)});
      return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() != "objects" && it.key() != "templates") {
        result.errors.push_back(LoadError{file, "", it.key(), "unknown key (expected objects, templates)"});
        if (!collectAll) return;
      }
    }
    auto found = doc.find("objects");
    if (found == doc.end() || !found->is_array()) {
      result.errors.push_back(LoadError{file, "", "objects", "needs \"objects\": a list of objects"});
      return;
    }
    // Points into doc, which must not be changed from here on.
    objects = &*found;
    if (auto templates = doc.find("templates"); templates != doc.end()) {
      if (!templates->is_array()) {
        result.errors.push_back(LoadError{file, "", "templates", "expected a list of templates"});
        return;
      }
      for (const json& entry : *templates) {
        auto t = readTemplateEntry(entry, file, result.errors);
        if (!t) {
          if (!collectAll) return;
          continue;
        }
        if (!locals.emplace(t->name, t).second) {
          result.errors.push_back(LoadError{file, t->name, "templates", "duplicate template name"});
          if (!collectAll) return;
        }
      }
    }
    // Building each template by itself finds a broken one even if no object uses it. locals is
    // complete by now, so a template may use one listed after it.
    for (const auto& [name, t] : locals) {
      for (LoadError& e : buildTemplateAlone(*t, lookup, collectAll)) result.errors.push_back(std::move(e));
      if (!result.errors.empty() && !collectAll) return;
    }
    for (const json& o : *objects) totalObjects += countObjects(o);
    scene = std::make_unique<Scene>(sceneName, buildIndex);
    stage = Stage::Roots;
  }

  // Builds at least one root a call, even with a budget of 0, so loading always advances. The
  // budget is tested between roots only: with 10 and roots of 4, 8 and 3 objects, the call builds
  // 12 and leaves the last root for the next step.
  void buildRoots(std::size_t budget) {
    std::size_t made = 0;
    while (nextRoot < objects->size() && (made == 0 || made < budget)) {
      const json& o = (*objects)[nextRoot++];
      builder.buildObject(o, nullptr, scope, *scene, 0, "");
      const std::size_t n = countObjects(o);
      made += n;
      builtObjects += n;
      if (builder.failed()) break;
    }
    if (nextRoot < objects->size() && !builder.failed()) return;
    // Fields need the ids of all roots, so the last step also does the field pass of the whole
    // scene, whatever the budget.
    builder.applyFields();
    if (collectAll) builder.checkRequiredFields();
    for (LoadError& e : builder.errors) result.errors.push_back(std::move(e));
    // Errors from parse() count as well. On failure the half-built scene stays here and is
    // destroyed with the State.
    if (result.errors.empty()) {
      // resolveTemplate() hands out plain pointers to these templates, and locals goes away with
      // the State, so the scene is given them too.
      for (auto& [name, t] : locals) scene->addTemplate(t);
      result.scene = std::move(scene);
    }
    builtObjects = totalObjects;
    stage = Stage::Done;
  }

  std::string text;
  std::string file;
  std::string sceneName;
  int buildIndex;
  SceneLoader::TemplateLookup sharedTemplates;
  bool collectAll;
  std::map<std::string, std::shared_ptr<SceneTemplate>, std::less<>> locals;
  SceneLoader::TemplateLookup lookup;
  Builder builder;  // after lookup, which it refers to
  Scope scope;
  json doc;
  const json* objects = nullptr;
  std::size_t nextRoot = 0;
  std::size_t totalObjects = 0;
  std::size_t builtObjects = 0;
  std::unique_ptr<Scene> scene;
  SceneLoader::Result result;
  Stage stage = Stage::Parse;
};

SceneBuild::SceneBuild(std::string text, std::string file, std::string sceneName, int buildIndex,
                       SceneLoader::TemplateLookup sharedTemplates, bool collectAll)
    : s_(std::make_unique<State>(std::move(text), std::move(file), std::move(sceneName), buildIndex,
                                 std::move(sharedTemplates), collectAll)) {}

SceneBuild::~SceneBuild() = default;

// The first call only parses and checks templates, whatever the budget, so a valid scene takes at
// least two. Further calls after the end do nothing.
bool SceneBuild::step(std::size_t objectBudget) {
  switch (s_->stage) {
    case State::Stage::Parse: s_->parse(); break;
    case State::Stage::Roots: s_->buildRoots(objectBudget); break;
    case State::Stage::Done: break;
  }
  return finished();
}

bool SceneBuild::finished() const { return s_->stage == State::Stage::Done; }

float SceneBuild::progress() const {
  if (finished()) return 1.0f;
  // Nothing is counted before parsing, and this also avoids dividing by zero. Later, 30 of 120
  // objects give 0.25.
  if (s_->totalObjects == 0) return 0.0f;
  return static_cast<float>(s_->builtObjects) / static_cast<float>(s_->totalObjects);
}

// Moves the result out, so call it once, after finished() turns true; before that it holds no
// scene.
SceneLoader::Result SceneBuild::take() { return std::move(s_->result); }

SceneLoader::Result SceneLoader::build(std::string_view text, const std::string& file, const std::string& sceneName,
                                       int buildIndex, const TemplateLookup& sharedTemplates, bool collectAll) {
  SceneBuild b(std::string(text), file, sceneName, buildIndex, sharedTemplates, collectAll);
  // With the largest budget the second step builds all roots, so this ends after two rounds, or
  // one if parsing fails.
  while (!b.step(std::numeric_limits<std::size_t>::max())) {
  }
  return b.take();
}

// A template file is a single entry with "name" and "object" at the top level. The template gets
// its own copy of the object, so doc may go.
std::shared_ptr<SceneTemplate> SceneLoader::parseTemplateFile(std::string_view text, const std::string& file,
                                                              std::vector<LoadError>& errors) {
  json doc;
  if (!parseJson(text, file, doc, errors)) return nullptr;
  return readTemplateEntry(doc, file, errors);
}

// Builds into a staging scene first, so an error leaves the target scene untouched and returns
// null. The scope has no outer one: ids resolve inside the template only, not against objects
// already in the scene.
SceneObject* SceneLoader::instantiateTemplate(const SceneTemplate& t, Scene& scene, const TemplateLookup& templates) {
  Builder b(t.file, false, templates);
  Scene staging(t.name, -1);
  Scope scope;
  SceneObject* root = b.buildObject(t.object, nullptr, scope, staging, 0, "");
  b.applyFields();
  if (!b.errors.empty() || !root) {
    for (const LoadError& e : b.errors) Log::error("instantiate '{}': {}", t.name, e.text());
    return nullptr;
  }
  std::vector<SceneObject*> built;
  // The pointers are collected first because release() takes objects out of the list being walked.
  // Ownership moves but the objects stay where they are, so root remains valid.
  for (const auto& o : staging.objects()) built.push_back(o.get());
  for (SceneObject* o : built) scene.adopt(staging.release(*o));
  return root;
}

// Gathers errors instead of stopping at the first, but does not report required references left
// unset.
std::vector<LoadError> SceneLoader::checkTemplate(const SceneTemplate& t, const TemplateLookup& sharedTemplates) {
  return buildTemplateAlone(t, sharedTemplates, true);
}

}  // namespace zq
