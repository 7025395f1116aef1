#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The class library's exception family: a message for the error box and the class name
// that the last-resort box reports.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : Message(std::move(message)), utf8_(Message.toUtf8()) {}
    const char* what() const noexcept override { return utf8_.constData(); }
    virtual const char* ClassName() const { return "Exception"; }

    QString Message;

private:
    QByteArray utf8_;
};

#define NORVANE_EXCEPTION(Name, Parent)                                                            \
    class Name : public Parent {                                                                   \
    public:                                                                                        \
        using Parent::Parent;                                                                      \
        const char* ClassName() const override { return #Name; }                                   \
    };

NORVANE_EXCEPTION(EStringListError, Exception)
NORVANE_EXCEPTION(EOutOfResources, Exception)
NORVANE_EXCEPTION(EConvertError, Exception)
NORVANE_EXCEPTION(EOutOfMemory, Exception)
NORVANE_EXCEPTION(EIniFileException, Exception)
NORVANE_EXCEPTION(EInOutError, Exception)
NORVANE_EXCEPTION(EFCreateError, Exception)
NORVANE_EXCEPTION(EFOpenError, Exception)
NORVANE_EXCEPTION(EInvalidGraphic, Exception)
NORVANE_EXCEPTION(EInvalidGraphicOperation, Exception)

#undef NORVANE_EXCEPTION
