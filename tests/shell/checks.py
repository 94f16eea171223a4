"""What the shell checks share: a failed expectation, reported by each script's main."""


class Failure(Exception):
    pass


def expect(cond, what):
    if not cond:
        raise Failure(what)
