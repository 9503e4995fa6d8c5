# The page of the loading page: its screen's widgets come with it.
object Loading active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryLoading IncludeBackdrop=true
