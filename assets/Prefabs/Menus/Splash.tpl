# The splash: the loading status, the build version, the double-coin notice
# and the one popup panel that serves the three launch popups.
object Splash
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuSplash
    SplashText=@SplashText
    BuildVersionText=@BuildVersion
    DCDayPanel=@DCDayPanel
    DCDaySoon=@DCDayPanel/Soon
    DCDayToday=@DCDayPanel/Today
    PopupPanel=@Popup
    PopupHeaderText=@Popup/Header
    PopupDescriptionText=@Popup/Description
    RequirementsPanel=@Popup/RequirementsPanel
    QuitButton=@Popup/RequirementsPanel/Quit
    GetZandrel1Button=@Popup/RequirementsPanel/GetZandrel1
    PrivacyPanel=@Popup/PrivacyPanel
    PrivacyToggle=@Popup/PrivacyPanel/PrivacyToggle
    PrivacyContinueButton=@Popup/PrivacyPanel/PrivacyContinue
    PrivacyContinueImage=@Popup/PrivacyPanel/PrivacyContinue
    PrivacyContinueColor=#3FB8FFFF
    PrivacyPolicyButton=@Popup/PrivacyPanel/PrivacyPolicy
    CloudSavePanel=@Popup/CloudSavePanel
    CloudSaveLoadButton=@Popup/CloudSavePanel/LoadCloudSave
    CloudSaveNewButton=@Popup/CloudSavePanel/CreateNewSave
  object SplashText
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 sizeDelta=0,84
    component UiText text="" fontSize=28 outlineColor=#000000B0 outlineWidth=2
  object BuildVersion
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 sizeDelta=240,40
    component UiText text="" fontSize=18 outlineColor=#000000B0 outlineWidth=2
  object DCDayPanel active=false
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 sizeDelta=600,90
    component UiImage color=#202020C0 plain=backdrop
    object Soon active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins soon!" fontSize=30 minFontSize=20 outlineColor=#000000B0 outlineWidth=2
    object Today active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins today!" fontSize=30 minFontSize=20 outlineColor=#000000B0 outlineWidth=2
  object Popup active=false
    component RectTransform sizeDelta=900,460 anchoredPosition=0,40
    component UiImage sprite=UI/panel color=#101418F0
    object Header
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,90
      component UiText text="" fontSize=40 outlineColor=#000000B0 outlineWidth=2
    object Description
      component RectTransform anchorMin=0,0.35 anchorMax=1,0.8 sizeDelta=-60,0
      component UiText text="" fontSize=28 outlineColor=#000000B0 outlineWidth=2
    object RequirementsPanel active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0.35 sizeDelta=0,0
      object Quit
        component RectTransform anchorMin=0.25,0.5 anchorMax=0.25,0.5 sizeDelta=300,90
        component UiImage sprite=UI/button color=#5A5A5AFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Quit" fontSize=30 outlineColor=#000000B0 outlineWidth=2
      object GetZandrel1
        component RectTransform anchorMin=0.75,0.5 anchorMax=0.75,0.5 sizeDelta=300,90
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Get Zandrel" fontSize=30 outlineColor=#000000B0 outlineWidth=2
    object PrivacyPanel active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0.35 sizeDelta=0,0
      object PrivacyToggle
        component RectTransform anchorMin=0.2,0.7 anchorMax=0.2,0.7 sizeDelta=60,60
        component UiImage sprite=UI/button color=#FFFFFFFF
        component UiToggle isOn=false
        object Label
          component RectTransform anchorMin=1,0 anchorMax=1,1 pivot=0,0.5 sizeDelta=520,0
          component UiText text="I have read and agree to the Privacy Policy" fontSize=24 outlineColor=#000000B0 outlineWidth=2
      object PrivacyPolicy
        component RectTransform anchorMin=0.25,0.25 anchorMax=0.25,0.25 sizeDelta=300,80
        component UiImage sprite=UI/button color=#5A5A5AFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Privacy Policy" fontSize=26 outlineColor=#000000B0 outlineWidth=2
      object PrivacyContinue
        component RectTransform anchorMin=0.75,0.25 anchorMax=0.75,0.25 sizeDelta=300,80
        component UiImage sprite=UI/button color=#808080FF
        component UiButton interactable=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Continue" fontSize=26 outlineColor=#000000B0 outlineWidth=2
    object CloudSavePanel active=false
      component RectTransform anchorMin=0,0 anchorMax=1,0.35 sizeDelta=0,0
      object CreateNewSave
        component RectTransform anchorMin=0.25,0.5 anchorMax=0.25,0.5 sizeDelta=300,90
        component UiImage sprite=UI/button color=#5A5A5AFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Create New" fontSize=30 outlineColor=#000000B0 outlineWidth=2
      object LoadCloudSave
        component RectTransform anchorMin=0.75,0.5 anchorMax=0.75,0.5 sizeDelta=300,90
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Load" fontSize=30 outlineColor=#000000B0 outlineWidth=2
