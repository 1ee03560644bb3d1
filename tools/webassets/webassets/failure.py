"""The one kind of failure the pipeline reports: a message naming what is
missing or wrong, printed without a traceback."""


class PipelineError(Exception):
    pass
