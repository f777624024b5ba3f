/*
 * Runs the attempts for one request: load starts the first, and an error either starts another or
 * is passed on.
 */
#include "exercise/loader/LoaderBase.h"

namespace oru::exercise {

void LoaderBase::load(const UrlRequest& request)
{
    _request = request;
    _tryTimes = 1;
    startAttempt(_request);
}

void LoaderBase::listenTo(EventDispatcher& source)
{
    source.addEventListener(Event::COMPLETE, {this, &LoaderBase::onComplete});
    source.addEventListener(ErrorEvent::IO_ERROR, {this, &LoaderBase::onError});
    source.addEventListener(ErrorEvent::SECURITY_ERROR, {this, &LoaderBase::onError});
}

void LoaderBase::onComplete()
{
    dispatchEvent(Event(Event::COMPLETE));
}

void LoaderBase::onError(const ErrorEvent& error)
{
    // With 3 attempts allowed, the first two errors start again and the third is dispatched.
    if (_tryTimes++ < _allowTry)
        startAttempt(_request);
    else
        dispatchEvent(ErrorEvent(error.type(), url(), error.reason));
}

}
