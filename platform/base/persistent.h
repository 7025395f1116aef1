#pragma once

// The root of the class library's assignable objects.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual const char* ClassName() const { return "TPersistent"; }

    // Copies the source into this object. Here only the source is asked to assign itself;
    // a nil source raises the assign error.
    virtual void Assign(TPersistent* source);

protected:
    // Copies this object into the target; here it raises the target's assign error.
    virtual void AssignTo(TPersistent* dest);
    // Raises EConvertError "Impossible d'affecter <source> ŕ <this class>".
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
